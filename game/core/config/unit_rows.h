// Rows of the tables of plants, zombies and their skills.
#pragma once

#include "game/core/config/i_config.h"

// A kind of plant.
struct HeroCfg : IConfig {
  std::string HeroIcon;
  IntList ChangeFragment;  // [item, count] given in its place once it is owned.
  std::string BunleName;
  int RaceType = 0;  // 1 to 5.
  float ICONScale = 0;
  std::string BattleHeroIcon;
  std::string Name;
  std::string Desc;
  IntList EvolutionaryDisplay;
  int Type = 0;           // 1: listed and dealt as a card.
  IntList UnlockConsume;  // [item, count].
  int Quality = 0;
  std::string Model;  // Names its skeleton and its picture.
  float ModelScale = 0;
  int DefaultUnlock = 0;
  int id = 0;
  int SummonCost = 0;  // In sun.
  std::string ShowPicture;
  IntList LvScope;

  CONFIG_ROW(HeroCfg, HeroIcon, ChangeFragment, BunleName, RaceType, ICONScale, BattleHeroIcon, Name, Desc,
             EvolutionaryDisplay, Type, UnlockConsume, Quality, Model, ModelScale, DefaultUnlock, id,
             SummonCost, ShowPicture, LvScope);
};

// A plant at one level, and the price of the next. Found by GameDataMgr::GetHeroLevel.
struct HeroLevel : IConfig {
  float Dodge = 0;
  int MaxHp = 0;
  int Attack = 0;
  int FragmentId = 0;
  int AttackDisplay = 0;
  float CritDam = 0;
  int HeroId = 0;
  int GoldConsume = 0;
  int Level = 0;
  int SkillID = 0;
  float Crit = 0;
  int id = 0;
  int FragmentNum = 0;

  CONFIG_ROW(HeroLevel, Dodge, MaxHp, Attack, FragmentId, AttackDisplay, CritDam, HeroId, GoldConsume, Level,
             SkillID, Crit, id, FragmentNum);
};

// A merge of two plants on the board.
struct HeroSynthesis : IConfig {
  int SyntheticHeroID = 0;
  int SyntheticHero = 0;  // The plant that is dropped.
  int id = 0;             // The plant that results.
  int BasicHero = 0;      // The plant on the cell.
  std::string Name;

  CONFIG_ROW(HeroSynthesis, SyntheticHeroID, SyntheticHero, id, BasicHero, Name);
};

// A kind of zombie.
struct MonsterCfg : IConfig {
  float Dodge = 0;
  int HabitusType = 0;  // Body size 1 to 3.
  int MaxHp = 0;
  int MovingSpeed = 0;
  float ModeScale = 0;
  int Attack = 0;
  std::string Name;
  std::string AttackDisplay;
  float CritDam = 0;
  std::string Desc;
  int SkillID = 0;
  float Crit = 0;
  float ModeScale2 = 0;  // Its scale in the wave preview.
  int id = 0;
  std::string LifeDisplay;
  std::string ModelID;  // Names its skeleton and its picture.

  CONFIG_ROW(MonsterCfg, Dodge, HabitusType, MaxHp, MovingSpeed, ModeScale, Attack, Name, AttackDisplay,
             CritDam, Desc, SkillID, Crit, ModeScale2, id, LifeDisplay, ModelID);
};

// An attack with its abilities. Read the text columns with IsSet, IsOn and Fields.
struct SkillLevelCfg : IConfig {
  IntList Describe;
  std::string SkillName;
  int BulletAngle = 0;
  std::string ProbabilityStun;  // Percent, then seconds for each body size.
  int Attribute = 0;
  std::string EffectName;
  float BulletZoom = 0;
  int AttackType = 0;        // 1 none, 2 bullet, 3 impact or beam, 4 thrown, 5 area, 6 melee.
  IntList HabitusAddAttack;  // Percent for each body size.
  int HarmType = 0;
  std::string BulletEffect;
  int Scope = 0;  // Reach.
  int BulletSpeed = 0;
  float LaunchInterval = 0;  // Seconds between two attacks.
  std::string BulletModel;
  int id = 0;
  int BulletNum = 0;
  int LgnoreShield = 0;
  std::string BulletSound;  // A CommonSoundType by name.
  int TargetNum = 0;        // 999 for all.
  std::string Call;
  std::string CallType;
  std::string Frost;          // Walking slow %, attack slow %, seconds.
  std::string RaceAddAttack;  // Race, percent.
  std::string HitBurn;
  std::string OperateTransmit;
  std::string StorageAddAttack;
  std::string FrostAddAttack;
  std::string EnemyDeathAddAttack;
  std::string MustHit;
  std::string RepelDistance;
  std::string ProbabilityFreeze;
  std::string PerpetualAttack;  // Percent, tries.
  std::string FriendlyDamage;
  std::string FriendlyDeathAddAttack;
  std::string KillTrigger;
  std::string HitSound;  // A CommonSoundType by name.
  std::string SubsistAddAttack;
  int BeReborn = 0;   // Seconds until rebirth.
  int DeathCall = 0;  // The plant that it turns into.
  std::string CartridgeAddBurn;
  std::string SkillPriority;
  std::string Swallow;
  std::string DeathExplosion;
  std::string NotBeTargeted;
  std::string Unmatched;
  std::string AttributeDerate;  // Attribute, percent.
  int Shield = 0;               // Percent of the hit points.
  std::string ShielDdestroyEffect;
  std::string RaceDerate;
  std::string SelfRangeDamage;
  std::string CartridgeAddAttack;
  int Counterattack = 0;
  int RoadHarm = 0;
  bool ImmunityDizzy = false;

  CONFIG_ROW(SkillLevelCfg, Describe, SkillName, BulletAngle, ProbabilityStun, Attribute, EffectName,
             BulletZoom, AttackType, HabitusAddAttack, HarmType, BulletEffect, Scope, BulletSpeed,
             LaunchInterval, BulletModel, id, BulletNum, LgnoreShield, BulletSound, TargetNum, Call, CallType,
             Frost, RaceAddAttack, HitBurn, OperateTransmit, StorageAddAttack, FrostAddAttack,
             EnemyDeathAddAttack, MustHit, RepelDistance, ProbabilityFreeze, PerpetualAttack, FriendlyDamage,
             FriendlyDeathAddAttack, KillTrigger, HitSound, SubsistAddAttack, BeReborn, DeathCall,
             CartridgeAddBurn, SkillPriority, Swallow, DeathExplosion, NotBeTargeted, Unmatched,
             AttributeDerate, Shield, ShielDdestroyEffect, RaceDerate, SelfRangeDamage, CartridgeAddAttack,
             Counterattack, RoadHarm, ImmunityDizzy);
};

// One line of a skill's description.
struct Describe : IConfig {
  std::string describe;  // Term of the line's format.
  int id = 0;
  std::string FieldName;  // The SkillLevelCfg column that fills it.

  CONFIG_ROW(Describe, describe, id, FieldName);
};
