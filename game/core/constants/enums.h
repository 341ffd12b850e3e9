// The game's small enumerations. Their values are those of the tables and the save.
#pragma once

#include "game/core/data/name_list.h"

// A lasting effect on a unit. Widi is invincibility.
enum class BuffType { Frost = 1, Burn, Freeze, Dizzy, Widi };

// What a talent raises. Bonus is the critical chance, BonusHurt its damage, GodAddSpeed the gold dropped.
enum class InBornType { Attack = 1, Life, Bonus, BonusHurt, Dodge, GodAddSpeed, SunAdd };

// What a resource offer grants. Skill is the tornado.
enum class GetResType { Gold, Diamond, Sun, Skill };

// The state of a row of the level pass. Again: collected, with the extra reward still to earn.
enum class RewardStatus { UnKnow = -1, Done, Lock, Ok, Again };

enum class BattleStatus { Prepare, Battle };

enum class ItemType { Normal = 1, Frag, RandomFrag, Sun };

enum class FuncType { Tower = 1, Pvp, Sister, Beauty };

// A member's name is the language's name in Localization.
NAMED_ENUM(LangType, English = 1, Chinese, Chinese_tw, Korean, Japanese, Vietnamese, Russian, Spanish);

// The values of both are SoundCfg ids. The skill table names common sounds by member.
enum class SceneSoundType { BgmMain = 1, BgmBattle };

NAMED_ENUM(CommonSoundType, BulletSound1 = 3, BulletSound2, BulletSound3, BulletSound4, BulletSound5,
           BulletSound6, Victory, Fail, Upgradation, Synthesis1, goldEffect, Pickup, ObtainingRewards,
           MonsterLnvade, MonsterDeath, PlantDeath, reward, ding, Sound_Wear, Sound_Attack, Sound_Attack_1,
           Sound_Attack_2, Sound_Attack_3, Sound_Attack_4, Sound_Attack_5, lottyDown, Sound_Upgrade,
           BtnClick = 999);
