// Rows of the tables of levels and waves.
#pragma once

#include "game/core/config/i_config.h"

// A level.
struct LevelCfg : IConfig {
  IntList LevelConfigurationID;
  int Superplants = 0;  // The plant on offer, when above 0.
  int PosX = 0;
  int PosY = 0;
  IntList FirstBox;         // Draw libraries of the first win's box.
  std::string FirstReward;  // "item,count,percent;..." of the first win.
  std::string BattleDrop;   // "item,count,percent;..." of each zombie.
  std::string MonsterIcon;
  int MonsterHPRefresh = 0;
  std::string PlacementQuantity;  // "plant,count;..."; a count of 0 allows one.
  std::string SuperplantsDesc;
  int PreId = 0;
  int TotalSunlight = 0;
  std::string ChapterImage;
  int SunshineRating = 0;   // A star for using no more sun.
  int MonsterInterval = 0;  // Seconds between two zombies.
  int NextId = 0;
  int NumberOfLawns = 0;
  int TimeRating = 0;  // A star for taking no more seconds.
  float AttackMultiple = 0;
  std::string MapName;
  float HpMultiple = 0;
  IntList LevelConfiguration;  // The waves, in order.
  std::string LevelName;
  int ChapterId = 0;
  int Level = 0;       // Its number within the chapter.
  std::string Reward;  // "item,count,percent;..." of later wins.
  int id = 0;
  int Interval = 0;  // Seconds between two waves.

  CONFIG_ROW(LevelCfg, LevelConfigurationID, Superplants, PosX, PosY, FirstBox, FirstReward, BattleDrop,
             MonsterIcon, MonsterHPRefresh, PlacementQuantity, SuperplantsDesc, PreId, TotalSunlight,
             ChapterImage, SunshineRating, MonsterInterval, NextId, NumberOfLawns, TimeRating, AttackMultiple,
             MapName, HpMultiple, LevelConfiguration, LevelName, ChapterId, Level, Reward, id, Interval);
};

// A wave: its little, then its middle, then its great zombies.
struct LevelConfiguration : IConfig {
  int MiddleMonsterNum = 0;
  int MiddleMonsterID = 0;
  int id = 0;
  int LittleMonsterNum = 0;
  int LittleMonsterID = 0;
  int GreatMonsterID = 0;
  int LevelId = 0;
  int GreatMonsterNum = 0;

  CONFIG_ROW(LevelConfiguration, MiddleMonsterNum, MiddleMonsterID, id, LittleMonsterNum, LittleMonsterID,
             GreatMonsterID, LevelId, GreatMonsterNum);
};
