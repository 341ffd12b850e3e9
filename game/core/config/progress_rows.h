// Rows of the tables of what the player earns between battles: talents, rewards and features.
#pragma once

#include "game/core/config/i_config.h"

// A talent. Ids run from 1, and each needs the one before.
struct NewInbornCfg : IConfig {
  std::string Desc;
  int Type = 0;  // An InBornType.
  int Addition = 0;
  std::string DisplayAddition;
  int BelongLevel = 0;        // The level, and so the InbornMultipleCfg.
  IntList ActivationConsume;  // [item, count].
  int id = 0;
  std::string Icon;
  std::string Name;

  CONFIG_ROW(NewInbornCfg, Desc, Type, Addition, DisplayAddition, BelongLevel, ActivationConsume, id, Icon,
             Name);
};

// Multiplies the talents of one level. Its id is that level's.
struct InbornMultipleCfg : IConfig {
  int Multiple = 0;
  int BelongLevel = 0;
  IntList ActivationConsume;  // [item, count].
  int id = 0;

  CONFIG_ROW(InbornMultipleCfg, Multiple, BelongLevel, ActivationConsume, id);
};

// Loaded with the rest; the talents in play are those of NewInbornCfg.
struct InbornCfg : IConfig {
  std::string Desc;
  int Type = 0;
  int IncreasePerLevel = 0;
  int id = 0;
  std::string Icon;
  int MaxLevel = 0;
  std::string UpgradeDesc;
  std::string Name;

  CONFIG_ROW(InbornCfg, Desc, Type, IncreasePerLevel, id, Icon, MaxLevel, UpgradeDesc, Name);
};

// A milestone of the level pass.
struct BattlePassCfg : IConfig {
  IntList AgainRecive;  // [item, count] of the extra reward.
  int id = 0;
  int NeedStar = 0;
  IntList Reward;               // [item, count].
  int AgainReciveVideoNum = 0;  // Videos that the extra reward costs.

  CONFIG_ROW(BattlePassCfg, AgainRecive, id, NeedStar, Reward, AgainReciveVideoNum);
};

// A sign-in day; ids run from 1 to 7.
struct LoginRewards : IConfig {
  IntList AgainRecive;  // [item, count] of the extra reward.
  int id = 0;
  IntList Reward;               // [item, count].
  int AgainReciveVideoNum = 0;  // Videos that the extra reward costs.

  CONFIG_ROW(LoginRewards, AgainRecive, id, Reward, AgainReciveVideoNum);
};

// What the day's first, second ... resource offer grants: row 1 in gold, row 2 in diamonds.
struct ParamsCfg : IConfig {
  int id = 0;
  IntList value;

  CONFIG_ROW(ParamsCfg, id, value);
};

// When a feature opens: row 1 is equipment, row 2 the equipment draw.
struct SystemUnlock : IConfig {
  int UnlockType = 0;
  int UnlockParam = 0;  // The level that the frontier must have reached.
  int id = 0;

  CONFIG_ROW(SystemUnlock, UnlockType, UnlockParam, id);
};
