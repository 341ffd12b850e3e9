// Rows of the tables of items, equipment and draws.
#pragma once

#include "game/core/config/i_config.h"

// An item.
struct ItemCfg : IConfig {
  std::string rewardIcon;
  std::string Description;
  int HeroID = 0;  // The plant that a plant item grants.
  int DropID = 0;  // The Drop that a pack rolls, or 0.
  int Quality = 0;
  std::string bundleName;  // The icon's atlas is "atlas_" and this.
  std::string Icon;
  int type = 0;  // 2 fragments, 3 a plant, 9 a random pack of fragments.
  int id = 0;
  std::string Name;

  CONFIG_ROW(ItemCfg, rewardIcon, Description, HeroID, DropID, Quality, bundleName, Icon, type, id, Name);
};

// A piece of equipment. Its id is its item id too, and id + 1 is its next grade.
struct EquipCfg : IConfig {
  int Type = 0;     // Slot 1 to 6; 1 is the weapon.
  int Quality = 0;  // Grade 1 to 15; see GameConst::EquipQuality.
  int SkillID = 0;  // The hero's shot; the last digit is the weapon's kind.
  int id = 0;
  std::string Icon;
  std::string SkillDesc;
  int Attack = 0;
  std::string BottomFrame;
  std::string Name;  // "name(quality)".
  float Speed = 0;
  float Crit = 0;
  float Continuous = 0;  // Combo.
  float CritDam = 0;

  CONFIG_ROW(EquipCfg, Type, Quality, SkillID, id, Icon, SkillDesc, Attack, BottomFrame, Name, Speed, Crit,
             Continuous, CritDam);
};

// What a random pack may hold.
struct Drop : IConfig {
  int id = 0;
  IntList Reward;
  IntList Weight;  // Of the item at the same index.
  std::string Name;

  CONFIG_ROW(Drop, id, Reward, Weight, Name);
};

// A kind of draw; see DrawConstant.
struct DrawCardCfg : IConfig {
  int AdvertisementEffect = 0;
  int ProtectNum = 0;
  int ProtectLibrary = 0;  // Serves every fifth draw.
  int DayLimitNum = 0;
  int id = 0;
  int RoutineLibrary = 0;
  std::string Name;

  CONFIG_ROW(DrawCardCfg, AdvertisementEffect, ProtectNum, ProtectLibrary, DayLimitNum, id, RoutineLibrary,
             Name);
};

// One weighted entry of a draw library.
struct DrawCardLibraryCfg : IConfig {
  int LibraryID = 0;
  int RewardNum = 0;
  int id = 0;
  int Reward = 0;  // An item.
  int Weight = 0;

  CONFIG_ROW(DrawCardLibraryCfg, LibraryID, RewardNum, id, Reward, Weight);
};
