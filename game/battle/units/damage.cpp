// What a hit does to a unit.
#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "game/battle/battle_logic.h"
#include "game/battle/rules/battle_effect_mgr.h"
#include "game/battle/rules/battle_helper.h"
#include "game/battle/units/item_daifu.h"
#include "game/battle/units/item_plant.h"
#include "game/core/data/fields.h"
#include "game/core/helpers/chance.h"

using BattleHelper::PercentOf;

namespace {

constexpr int kPerMille = 1000;
// SkillLevelCfg::Counterattack counts in tenths of the unit's own hit points.
constexpr float kCounterattackScale = 10;
constexpr Color kFlash{0.5F, 0.5F, 0.5F, 1};
constexpr float kFlashSeconds = 0.15F;
constexpr Vec2 kDodgeRise{0, 24};
constexpr float kDodgeSeconds = 0.2F;

// `chance` runs from 0 to 1 and the addition is in thousandths: 0.15 with 50 added makes 200, to
// be compared with a draw below 1000, so about one in five succeeds.
bool Roll(float chance, float addedPerMille) {
  return chance * kPerMille + addedPerMille > static_cast<float>(MiscHelper::RandomInt(kPerMille));
}

}  // namespace

// Runs on the unit that is hit. The steps after LoseHp also run when the hit was deadly, so a
// dying unit still strikes back, while a dodge skips them all.
void BattleActor::BeAttacked(BattleActor& src, const SkillLevelCfg& skill, float time) {
  if (IsDead) return;
  const SkillLevelCfg& own = baseSkill();
  // Such a unit dies at the first touch, with no roll to dodge and no use of its shield, and the
  // blow counts as a kill for `src`.
  if (IsSet(own.DeathExplosion) && !IsSet(own.Unmatched)) {
    Die(&src);
    return;
  }
  if (TryDodge(skill)) return;
  LoseHp(RollDamage(src, skill, time), &src, skill.LgnoreShield == 1);
  const std::string& ownBurn = src.baseSkill().HitBurn;
  // The shooter's own burn goes before one lent by plants on the way. It is renewed at each hit,
  // before ProcessDamageOver receives the shooter.
  src.HitBurn = IsSet(ownBurn) ? ownBurn : GetPassTreeHitBurn(src, skill);
  BattleEffectMgr::Instance().ProcessDamageOver(src, *this, skill);
  if (own.Counterattack != 0) {
    // With MaxHp 500 and Counterattack 3, PercentOf gives 15 and the scale makes it 150, which is
    // 30 percent. The attacker's shield can absorb it, and no kill is credited.
    src.LoseHp(PercentOf(MaxHp, own.Counterattack) * kCounterattackScale, {}, /*ignoreShield=*/false,
               /*showHit=*/false);
  }
}

// The hero's hit is simpler: attack, forest bonus and critical. Resistance, the dead, the plants
// on the way and counterattacks play no part, and a kill is credited to no one.
void BattleActor::BeAttacked(ItemDaifu& src, const SkillLevelCfg& skill) {
  if (IsDead || TryDodge(skill)) return;
  const float hp = src.Attack + PercentOf(src.Attack, BattleHelper::GetForestAddAttack(skill, *this));
  LoseHp(src.CheckBonus(skill) ? hp * src.BonusHurt : hp);
  BattleEffectMgr::Instance().ProcessDamageOver(src, *this, skill);
}

// Asked of the target, whereas CheckBonus is asked of the shooter. A skill that must hit skips the
// roll.
bool BattleActor::CheckDodge(const SkillLevelCfg& conf) const {
  return !IsOn(conf.MustHit) && Roll(Dodge, GetAddDodge());
}

bool BattleActor::CheckBonus(const SkillLevelCfg& /*conf*/) const { return Roll(Bonus, GetAddBonus()); }

float BattleActor::GetAddDodge() const {
  return static_cast<float>(_Change ? _ChangeAddAttackDodge : 0) + GetInBornAddAttribute(InBornType::Dodge);
}

bool BattleActor::TryDodge(const SkillLevelCfg& skill) {
  const bool dodged = CheckDodge(skill);
  if (dodged) ShowDodge();
  return dodged;
}

void BattleActor::ShowDodge() {
  const Ref<GameObject> mark = SceneUtil::CreateGameObject(_battleLogic->DodgePrefab, gameObject());
  mark->SetLocalPosition({0, GetWidth() / 2});
  Tweens::LocalMove(mark, kDodgeRise, kDodgeSeconds).SetRelative().OnComplete([mark] { Destroy(mark); });
}

// The critical multiplies the whole sum and drops the fraction; then the size and charge bonuses
// are added together and applied once. A hurt of 101 with multiplier 1.5 becomes 151, and bonuses
// of 20 and 30 percent make it 226.5 before resistance.
float BattleActor::RollDamage(const BattleActor& src, const SkillLevelCfg& skill, float time) const {
  float hurt = CalculateHurt(src, skill);
  if (src.CheckBonus(skill)) hurt = std::trunc(hurt * (src.BonusHurt + src.GetAddBonusHurt()));
  const int bonus =
      BattleHelper::GetHabitusAddAttack(skill, *this) + BattleHelper::GetStorageAddAttack(skill, time);
  return BattleHelper::AfterResistance(PercentOf(hurt, 100 + bonus), *this, skill.Attribute);
}

// The percentages are all taken from the plain Attack and so do not compound: Attack 100 with 20
// percent for race and 10 for the dead gives 130. The inborn term is added as points.
float BattleActor::CalculateHurt(const BattleActor& src, const SkillLevelCfg& skill) const {
  return src.Attack + GetRaceAddAttack(src, skill) + GetEnemyDeadAddAttack(src, skill) +
         GetTeamDeadAddAttack(src, skill) +
         PercentOf(src.Attack, BattleHelper::GetForestAddAttack(skill, *this)) +
         PercentOf(src.Attack, BattleHelper::GetSwallowAddAttack(skill)) + GetPassTreeAddAttack(src, skill) +
         src.GetInBornAddAttribute(InBornType::Attack);
}

// The column holds a race and a percentage. One other living plant of that race is enough; more
// add nothing, and the shooter itself does not count.
float BattleActor::GetRaceAddAttack(const BattleActor& src, const SkillLevelCfg& skill) const {
  const Fields bonus(skill.RaceAddAttack);
  if (bonus.empty()) return 0;
  const bool inCompany = std::ranges::any_of(_battleLogic->GetAllPlants(), [&](const Ref<ItemPlant>& plant) {
    return plant.get() != &src && !plant->IsDead && plant->GetHeroConf().RaceType == bonus.Int(0);
  });
  return inCompany ? PercentOf(src.Attack, bonus.Int(1)) : 0;
}

float BattleActor::GetEnemyDeadAddAttack(const BattleActor& src, const SkillLevelCfg& skill) const {
  return GetDeadAddAttack(src, skill.EnemyDeathAddAttack, true);
}

float BattleActor::GetTeamDeadAddAttack(const BattleActor& src, const SkillLevelCfg& skill) const {
  return GetDeadAddAttack(src, skill.FriendlyDeathAddAttack, false);
}

// The column's percentage counts once per dead unit: 5 with four dead adds 20 percent of the
// attack.
float BattleActor::GetDeadAddAttack(const BattleActor& src, std::string_view column, bool enemy) const {
  return IsSet(column) ? PercentOf(src.Attack, Fields(column).Int(0) * _battleLogic->GetDeadCount(src, enemy))
                       : 0;
}

PlantList BattleActor::PlantsOnPath(const BattleActor& src) const {
  return _battleLogic->GetPlantBetweenPlantAndTarget(src, *this).value_or(PlantList());
}

float BattleActor::GetPassTreeAddAttack(const BattleActor& src, const SkillLevelCfg& /*skill*/) const {
  int percent = 0;
  for (const Ref<ItemPlant>& plant : PlantsOnPath(src)) percent += plant->GetPassAddAttack();
  return PercentOf(src.Attack, percent);
}

int BattleActor::GetPassAddAttack() const { return Fields(baseSkill().CartridgeAddAttack).Int(0); }

std::string BattleActor::GetPassTreeHitBurn(const BattleActor& src, const SkillLevelCfg& /*skill*/) const {
  // An unset burn ranks at -1, so even one with 0 stacks beats it. On a tie the plant met first
  // keeps its place, and burns are not added up as the attack bonuses are.
  const auto stacks = [](std::string_view burn) { return IsSet(burn) ? Fields(burn).Int(1) : -1; };
  std::string_view strongest = "NULL";
  for (const Ref<ItemPlant>& plant : PlantsOnPath(src)) {
    if (const std::string& burn = plant->GetPassTreeHitBurn(); stacks(burn) > stacks(strongest))
      strongest = burn;
  }
  return std::string(strongest);
}

void BattleActor::LoseHp(float hp, Ref<BattleActor> src, bool ignoreShield, bool showHit) {
  if (IsDead) return;
  // An invincible unit still goes through the rest with zero damage, so the hit is shown all the
  // same.
  if (IsWudi()) hp = 0;
  const float rateBefore = CurrentHp / MaxHp;
  if (!ignoreShield && CurrentShield > 0) {
    // The shield takes what it can and the rest goes through: a hit of 50 on a shield of 30 costs
    // 20 hit points.
    const float absorbed = std::min(hp, CurrentShield);
    LoseShield(absorbed);
    hp -= absorbed;
  }
  CurrentHp -= hp;
  if (showHit) ShowBeHitEffect();
  // Invincibility won here guards against later hits only; if this one has used up the hit points,
  // the unit still dies below.
  CheckLoseHpWudiBuff(rateBefore, CurrentHp / MaxHp);
  UpdateUnMatchSkinByHp();
  if (CurrentHp <= 0) Die(src);
}

// LoseHp comes here only while some shield is left, so along that way the breaking is triggered
// once for a shield.
void BattleActor::LoseShield(float value) {
  CurrentShield -= value;
  if (CurrentShield <= 0) TriggerShieldBrokenAction();
}

// Only the crossing counts: with a threshold of 50, a fall from 60 to 45 percent triggers it and
// one from 45 to 30 does not. A single hit may cross several thresholds and adds an effect for
// each.
void BattleActor::CheckLoseHpWudiBuff(float rateBefore, float rateAfter) {
  for (const auto& [percent, seconds] : _wudiHpRate) {
    const auto threshold = static_cast<float>(percent);
    if (rateBefore * 100 > threshold && rateAfter * 100 <= threshold) AddBuff({BuffType::Widi, seconds});
  }
}

void BattleActor::ShowBeHitEffect() {
  // Hits during a flash add no colour, which would otherwise pile up until the timer restores
  // white.
  if (std::exchange(_showHit, true)) return;
  GetSkeleton()->color += kFlash;
  Timer::After(this, kFlashSeconds, [this] {
    GetSkeleton()->color = kWhite;
    _showHit = false;
  });
}
