// The ids and names by which code refers to content.
#pragma once

#include <array>

namespace PropsId {
inline constexpr int Gold = 51001001;
inline constexpr int Diamond = 51001002;
}  // namespace PropsId

// DrawCardCfg ids.
namespace DrawConstant {
inline constexpr int NormalPlantId = 71001;
inline constexpr int GoldPlantId = 71002;
inline constexpr int GuidePlantId = 71003;
inline constexpr int KingPlantId = 71004;
inline constexpr int NormalEquip = 81001;
inline constexpr int GoldEquip = 81002;
}  // namespace DrawConstant

namespace AtlasConstant {
inline constexpr const char* Common = "atlas_common";
inline constexpr const char* Equip = "atlas_equip";
inline constexpr const char* QualityFrame = "atlas_quality_frame";
inline constexpr const char* HeroDraw = "atlas_hero_draw";
inline constexpr const char* ZombieDraw = "atlas_zombie_body";
inline constexpr const char* Text = "atlas_text";
inline constexpr const char* Bullet = "atlas_bullet";
}  // namespace AtlasConstant

// The effects that a hit can carry.
namespace BuffConstant {
inline constexpr const char* Frost = "Frost";
inline constexpr const char* Burn = "Burn";
inline constexpr const char* RepelDistance = "RepelDistance";
inline constexpr const char* ProbabilityStun = "ProbabilityStun";
inline constexpr const char* ProbabilityFreeze = "ProbabilityFreeze";
}  // namespace BuffConstant

namespace PoolObjectName {
inline constexpr const char* PropItem = "PropItem";
}  // namespace PoolObjectName

namespace SettingKey {
// Set aside for settings; none is in use.
inline constexpr std::array Ids{8,  9,  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 27,
                                28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42};
}  // namespace SettingKey
