// What the numbers in a skill's row mean to the battle.
#pragma once

// SkillLevelCfg::AttackType.
namespace AttackKind {
inline constexpr int kNone = 1;
inline constexpr int kBullet = 2;
inline constexpr int kImpact = 3;
inline constexpr int kThrow = 4;
inline constexpr int kArea = 5;
inline constexpr int kMelee = 6;
}  // namespace AttackKind

// SkillLevelCfg::HarmType.
namespace HarmKind {
inline constexpr int kSplash = 2;
inline constexpr int kPierce = 3;
inline constexpr int kScatter = 5;
}  // namespace HarmKind

// SkillLevelCfg::Attribute.
inline constexpr int kFireAttribute = 2;
// SkillLevelCfg::TargetNum.
inline constexpr int kEveryZombie = 999;

// The fields of SkillLevelCfg::Swallow. Those from 1 to 3 say which body sizes go down whole.
namespace SwallowField {
inline constexpr int kBiteBonus = 4;
inline constexpr int kDigestSeconds = 5;
}  // namespace SwallowField
