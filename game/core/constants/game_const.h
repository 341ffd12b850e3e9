// The game's fixed numbers and small tables. Those of the tutorial are in guide_const.h.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/core/constants/enums.h"
#include "game/core/constants/ids.h"
#include "game/core/texts/lang_key.h"

namespace GameConst {

// Levels.

inline constexpr int InitDungeonId = 610001;
// Its first reward opens the lesson on equipment.
inline constexpr int EquipDungeonId = 610003;
inline constexpr int LastDungeonId = 610040;

// Prices and counts.

inline constexpr int InterAdCd = 180;  // Seconds.
inline constexpr int LotteryPlantCost = 90;
inline constexpr int LotteryEquipCost = 90;
inline constexpr int ComposeEquipNeed = 3;
inline constexpr int KingPlantNeedCount = 2;    // Gold plant draws.
inline constexpr int KingPlantNeedProcess = 3;  // Videos.
inline constexpr int PlantMaxLevel = 10;
inline constexpr int LangCount = 8;

struct EquipGrade {
  int quality;  // An ItemQuality.
  int step;     // From 0, within that quality.
};
// By EquipCfg::Quality.
extern const std::map<int, EquipGrade> EquipQuality;

// The battle.

inline constexpr int ZombieProcessBgWidth = 380;
inline constexpr int StunFreeze = 2;
inline constexpr int StunDizzy = 3;
inline constexpr int BossDropId = 7;
inline constexpr std::array PotatoList{110002};
// The one animation of an effect's skeleton.
inline constexpr const char* ANIMATION_NAME = "animation";

// The plant cards that are checked for the hint on each side, and the scroll position that hides each.
inline constexpr std::array LeftHideIndex{0, 1};
inline constexpr std::array LeftHideX{-30, -160};
inline constexpr std::array RightHideIndex{8, 9};
inline constexpr std::array RightHideX{-120, -250};

// Where the skeleton stands, for the zombies whose skeleton is not at their origin.
extern const std::map<int, Vec2> ZombieOffsetMap;
// A plant's muzzles, in its own space.
extern const std::map<int, std::vector<Vec2>> BulletPosMap;
// Seconds between two ticks of a lasting effect.
extern const std::map<BuffType, float> BuffImpressionTime;
// The child of a unit that shows while the effect lasts.
extern const std::map<BuffType, std::string> Buff2Obj;

// Names, by a table's number less one.

inline constexpr std::array RaceTypeKeys{LangKey::RaceType1, LangKey::RaceType2, LangKey::RaceType3,
                                         LangKey::RaceType4, LangKey::RaceType5};
inline constexpr std::array LangTypeKeys{LangKey::LangType1, LangKey::LangType2, LangKey::LangType3,
                                         LangKey::LangType4, LangKey::LangType5, LangKey::LangType6,
                                         LangKey::LangType7, LangKey::LangType8};
inline constexpr std::array BodyTypeKeys{LangKey::BodySmall, LangKey::BodyMiddle, LangKey::BodyBig};
inline constexpr std::array ColorKeys{LangKey::Color1, LangKey::Color2, LangKey::Color3, LangKey::Color4,
                                      LangKey::Color5};
inline constexpr std::array EquipPosKeys{LangKey::EquipPos1, LangKey::EquipPos2, LangKey::EquipPos3,
                                         LangKey::EquipPos4, LangKey::EquipPos5, LangKey::EquipPos6};
// By the attribute's index itself.
inline constexpr std::array EquipAttrLangKeys{LangKey::AttrAttack, LangKey::AttrAttackSpeed,
                                              LangKey::AttrBonus, LangKey::AttrBonusHurt,
                                              LangKey::AttrLianji};

}  // namespace GameConst
