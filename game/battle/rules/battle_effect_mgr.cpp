/*
 * Turns the effects that a skill level carries into buffs, or a push, on the unit that was hit.
 * ProcessDamageOver asks which effects apply and calls the handler listed under each name. Frost,
 * stun and freeze keep one buff per type and renew it, while burn keeps one per source and stacks.
 */
#include "game/battle/rules/battle_effect_mgr.h"

#include "game/battle/rules/battle_helper.h"
#include "game/battle/units/battle_actor.h"
#include "game/core/constants/ids.h"
#include "game/core/data/fields.h"
#include "game/core/helpers/chance.h"

namespace {

// In seconds, nearly 28 hours, so in practice the buff does not run out in a battle.
constexpr float kUntilDeath = 99999;

// The target's effect of that type, which is new and comes from `src` if it had none.
BattleBuff& Sustain(BattleActor& target, BuffType type, float seconds, Ref<BattleActor> src = {}) {
  if (!target.HasBuff(type)) {
    BattleBuff buff(type, seconds);
    buff.Src = src;
    target.AddBuff(buff);
  }
  BattleBuff& buff = *target.GetBuffByType(type);
  // Set and not added: a buff with 5 seconds left that is renewed for 2 has 2 left. A renewal also
  // keeps the first `Src`.
  buff.BuffTime = seconds;
  return buff;
}

// `column` is a percent, then the seconds for each body size.
void RollHold(BattleActor& src, BattleActor& target, BuffType type, Fields column) {
  // The size doubles as the index of its seconds, and index 0 holds the percent, hence the bounds.
  // With columns 30, 2, 1 a unit of size 2 has a 30 percent chance of being held for 1 second.
  // Immunity to dizziness stops freezing too.
  const int size = target.GetHabitusType();
  if (target.IsImmunityDizzy() || size <= 0 || size >= column.size()) return;
  if (MiscHelper::RollPercent(column.Int(0))) Sustain(target, type, column.Float(size), &src);
}

}  // namespace

BattleEffectMgr::BattleEffectMgr()
    : _effectMap{{BuffConstant::Frost, &OnFrostEffect},
                 {BuffConstant::Burn, &OnBurnEffect},
                 {BuffConstant::RepelDistance, &OnRepelDistanceEffect},
                 {BuffConstant::ProbabilityStun, &OnProbabilityStunEffect},
                 {BuffConstant::ProbabilityFreeze, &OnProbabilityFreezeEffect}} {}

void BattleEffectMgr::ProcessDamageOver(BattleActor& src, BattleActor& target,
                                        const SkillLevelCfg& conf) const {
  if (target.IsDead) return;
  // at() throws on a name missing from the map, so a new effect needs its entry in the
  // constructor.
  for (const std::string_view key : BattleHelper::GetBuffEffect(src, conf))
    _effectMap.at(key)(src, target, conf);
}

void BattleEffectMgr::OnFrostEffect(BattleActor& /*src*/, BattleActor& target, const SkillLevelCfg& conf) {
  const Fields column(conf.Frost);
  BattleBuff& frost = Sustain(target, BuffType::Frost, column.Float(2));
  frost.Param1 = column.Float(0);
  frost.Param2 = column.Float(1);
}

// Takes its numbers from the source and not from the skill. The second column caps the stacks:
// with 3, hits one to three give 1, 2 and 3, and a fourth changes nothing.
void BattleEffectMgr::OnBurnEffect(BattleActor& src, BattleActor& target, const SkillLevelCfg& /*conf*/) {
  const Fields column(src.HitBurn);
  if (BattleBuff* burning = target.GetBuffByTypeWithSrc(BuffType::Burn, &src)) {
    if (static_cast<float>(burning->StackNum) < column.Float(1)) ++burning->StackNum;
    return;
  }
  BattleBuff burn(BuffType::Burn, kUntilDeath, column.Float(0));
  burn.Src = &src;
  target.AddBuff(burn);
}

void BattleEffectMgr::OnRepelDistanceEffect(BattleActor& /*src*/, BattleActor& target,
                                            const SkillLevelCfg& conf) {
  target.RepelDistance(Fields(conf.RepelDistance).Int(0), conf.BulletSpeed);
}

void BattleEffectMgr::OnProbabilityStunEffect(BattleActor& src, BattleActor& target,
                                              const SkillLevelCfg& conf) {
  RollHold(src, target, BuffType::Dizzy, Fields(conf.ProbabilityStun));
}

void BattleEffectMgr::OnProbabilityFreezeEffect(BattleActor& src, BattleActor& target,
                                                const SkillLevelCfg& conf) {
  RollHold(src, target, BuffType::Freeze, Fields(conf.ProbabilityFreeze));
}
