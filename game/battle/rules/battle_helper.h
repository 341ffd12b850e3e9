// Small rules of distance, and the bonuses that a skill's columns describe. Bonuses are whole percents, and 0
// where a column is missing or too short.
#pragma once

#include <string_view>

#include "game/battle/lane.h"

struct SkillLevelCfg;

namespace BattleHelper {

// Along the lane, where a plant stands at its cell.
float GetDistanceOfX(const BattleActor& src, const BattleActor& target);
bool IsTouching(const BattleActor& a, const BattleActor& b);
bool IsInTrapArea(const BattleActor& src, const BattleActor& target);

// The BuffConstant keys of what a hit carries, in the order they take effect.
std::vector<std::string_view> GetBuffEffect(const BattleActor& src, const SkillLevelCfg& conf);

// Against the target's body size.
int GetHabitusAddAttack(const SkillLevelCfg& skill, const BattleActor& target);
// For the time that `self` has been in the battle.
int GetExistAddAttack(const SkillLevelCfg& skill, const BattleActor& self);
// Against a target with frost on it.
int GetForestAddAttack(const SkillLevelCfg& skill, const BattleActor& target);
// For each whole second of charge.
int GetStorageAddAttack(const SkillLevelCfg& conf, float time);
int GetSwallowAddAttack(const SkillLevelCfg& conf);
// `beAttack` is the base skill of the unit that is hit.
int GetReduceHurtByType(const SkillLevelCfg& beAttack, int attackAttribute);

inline float PercentOf(float amount, int percent) { return amount * static_cast<float>(percent) / 100; }
// What is left of `damage` of that attribute after the resistance of `unit`.
float AfterResistance(float damage, const BattleActor& unit, int attackAttribute);

}  // namespace BattleHelper
