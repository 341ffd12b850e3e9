/*
 * Answers questions about two units or one skill row: how far apart units stand, which effects a
 * hit brings, and by what percent its damage changes. The bonuses come from columns read by
 * position, through Fields or ValueAt. AfterResistance applies its percent to the damage itself;
 * the bonus functions hand theirs back to the caller.
 */
#include "game/battle/rules/battle_helper.h"

#include <cmath>

#include "game/battle/rules/skill_kinds.h"
#include "game/battle/units/battle_actor.h"
#include "game/core/constants/ids.h"
#include "game/core/data/fields.h"
#include "game/core/data/lookup.h"

namespace BattleHelper {

namespace {

float LaneX(const BattleActor& unit) { return unit.IsPlant() ? unit.cellX() : unit.ownX(); }

}  // namespace

float GetDistanceOfX(const BattleActor& src, const BattleActor& target) {
  return std::abs(LaneX(src) - LaneX(target));
}

bool IsTouching(const BattleActor& a, const BattleActor& b) {
  // Units touch at half their summed widths: widths 80 and 60 give a reach of 70, and exactly 70
  // still counts.
  return GetDistanceOfX(a, b) <= (a.GetWidth() + b.GetWidth()) / 2;
}

bool IsInTrapArea(const BattleActor& src, const BattleActor& target) {
  // Unlike GetDistanceOfX, this measures the source at its cell whether or not it is a plant.
  return std::abs(src.cellX() - target.ownX()) <= Lane::kCellWidth;
}

std::vector<std::string_view> GetBuffEffect(const BattleActor& src, const SkillLevelCfg& conf) {
  std::vector<std::string_view> keys;
  if (IsSet(conf.Frost)) keys.emplace_back(BuffConstant::Frost);
  if (IsSet(src.HitBurn)) keys.emplace_back(BuffConstant::Burn);
  if (IsSet(conf.RepelDistance)) keys.emplace_back(BuffConstant::RepelDistance);
  if (IsSet(conf.ProbabilityStun)) keys.emplace_back(BuffConstant::ProbabilityStun);
  if (IsSet(conf.ProbabilityFreeze)) keys.emplace_back(BuffConstant::ProbabilityFreeze);
  return keys;
}

int GetHabitusAddAttack(const SkillLevelCfg& skill, const BattleActor& target) {
  // Body types count from 1 and the column from 0, so type 2 reads element 1.
  return ValueAt(skill.HabitusAddAttack, target.GetHabitusType() - 1);
}

int GetExistAddAttack(const SkillLevelCfg& skill, const BattleActor& self) {
  const Fields bonus(skill.SubsistAddAttack);
  return bonus.Int(0) * std::max(static_cast<int>(self.ExistTime), bonus.Int(1));
}

int GetForestAddAttack(const SkillLevelCfg& skill, const BattleActor& target) {
  return target.HasBuff(BuffType::Frost) ? Fields(skill.FrostAddAttack).Int(0) : 0;
}

int GetStorageAddAttack(const SkillLevelCfg& conf, float time) {
  return static_cast<int>(time) * Fields(conf.StorageAddAttack).Int(0);
}

int GetSwallowAddAttack(const SkillLevelCfg& conf) {
  return Fields(conf.Swallow).Int(SwallowField::kBiteBonus);
}

int GetReduceHurtByType(const SkillLevelCfg& beAttack, int attackAttribute) {
  const Fields derate(beAttack.AttributeDerate);
  // The row holds one attribute and its percent; a hit of another attribute is not reduced.
  return derate.Int(0) == attackAttribute ? derate.Int(1) : 0;
}

float AfterResistance(float damage, const BattleActor& unit, int attackAttribute) {
  // With fields 2 and 30, a hit of 50 with attribute 2 leaves 50 * 70 / 100 = 35.
  return PercentOf(damage, 100 - GetReduceHurtByType(unit.baseSkill(), attackAttribute));
}

}  // namespace BattleHelper
