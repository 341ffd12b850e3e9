/*
 * Runs a unit's part in the fight: its start and pause, the frame's countdowns, the choice and
 * launch of attacks, and its lasting effects. UpdateBattle is the heartbeat, ageing the effects
 * first and then moving the unit and running down its cool-downs. BeginAttack picks a skill from
 * these cool-downs and holds it in _currentCstSkill, which blocks further attacks until it is
 * emptied. Effects live in BuffList, which the frame's own ticks can lengthen or empty, so
 * references into it are short-lived.
 */
#include "game/battle/units/battle_actor.h"

#include "game/battle/battle_logic.h"
#include "game/battle/rules/battle_helper.h"
#include "game/battle/rules/skill_kinds.h"
#include "game/battle/units/figures.h"
#include "game/core/constants/game_const.h"
#include "game/core/data/fields.h"
#include "game/core/data/lookup.h"

namespace {

bool Holds(BuffType type) { return type == BuffType::Freeze || type == BuffType::Dizzy; }

}  // namespace

// InitAttribute comes last, so an override finds the logic set and the cool-downs at zero.
// ContinueBattle resets nothing, so effects and cool-downs outlast a pause.
void BattleActor::StartBattle(Ref<BattleLogic> logic) {
  if (_startBattle) return;
  BuffList.clear();
  _battleLogic = logic;
  _attackRemain = _attackRemainPri = 0;
  _startBattle = true;
  InitAttribute();
}

void BattleActor::StopBattle() {
  _startBattle = false;
  GetSkeleton()->SetFrozen(true);
  DoStopBattle();
}

void BattleActor::ContinueBattle() {
  _startBattle = true;
  GetSkeleton()->SetFrozen(false);
  DoContinueBattle();
}

void BattleActor::UpdateBattle(float deltaTime) {
  if (!_startBattle || IsDead) return;
  UpdateBuff(deltaTime);
  ExistTime += deltaTime;
  // A dizzy or frozen unit neither moves nor cools down nor digests, though its effects and
  // ExistTime run on.
  if (IsDizzy()) return;
  if (!_repeling) DoMoveAction(deltaTime);
  _overloadTime -= deltaTime;
  // With 20 percent added and 50 reduced, a frame of 0.1 seconds takes 0.07 off the wait. The
  // priority skill's wait ignores both.
  _attackRemain -= deltaTime * (100 + GetAddAttackSpeed() - GetReduceAttackSpeed()) / 100;
  _attackRemainPri -= deltaTime;
}

// Each call takes a number. If call 1 finishes loading after call 2 has begun, it finds 2 in
// _figureLoads and leaves the view alone.
Task<bool> BattleActor::LoadFigure(std::string model) {
  const int load = ++_figureLoads;
  const AssetPtr<SkeletonData> data = co_await LoadFigureData(*_assetLoader, std::move(model));
  if (!data || load != _figureLoads) co_return false;
  const Ref<SkeletonView> view = GetSkeleton();
  view->SetData(data);
  if (data->HasSkin("skin_1")) view->SetSkin("skin_1");
  view->object().SetActive(true);
  co_return true;
}

const SkillLevelCfg& BattleActor::baseSkill() const {
  if (!_skillConf) Fail("{} has no skill", object().path());
  return *_skillConf;
}

// The priority skill wins only when its own wait is over and it has a target in reach; otherwise
// the base skill stands, whether or not that is due.
const SkillLevelCfg* BattleActor::GetCurrentActionSkill() const {
  const bool priority =
      _skillConfPri && _attackRemainPri <= 0 &&
      _battleLogic->GetBattleActorInAttackDistance(*this, _skillConfPri->AttackType, _skillConfPri->Scope);
  return priority ? _skillConfPri : _skillConf;
}

const SkillLevelCfg* BattleActor::ChooseDueSkill() const {
  const SkillLevelCfg* skill = GetCurrentActionSkill();
  // During digestion a swallowing skill is put off: with a priority skill the unit falls back on
  // the base one, without it the unit waits.
  if (skill && IsSet(skill->Swallow) && _overloadTime > 0) skill = _skillConfPri ? _skillConf : nullptr;
  return skill == _skillConf && _attackRemain > 0 ? nullptr : skill;
}

void BattleActor::BeginAttack() {
  if (IsDead || _currentCstSkill) return;
  const SkillLevelCfg* skill = ChooseDueSkill();
  if (!skill || !_battleLogic->GetBattleActorInAttackDistance(*this, skill->AttackType, skill->Scope)) return;
  _currentCstSkill = skill;
  // The reset may change the base skill. The attack keeps the row chosen above, while the next
  // wait is read from the row that is now the base.
  if (IsSet(baseSkill().KillTrigger)) ResetSkillToBase();
  if (skill->AttackType != AttackKind::kNone) DoAttackAnimation();
  RestartCoolDowns(skill);
}

// A priority attack also restarts the base wait: with intervals of 2 and 8 seconds it sets both, a
// base attack only the 2.
void BattleActor::RestartCoolDowns(const SkillLevelCfg* used) {
  _attackRemain = baseSkill().LaunchInterval;
  if (used && used == _skillConfPri) _attackRemainPri = used->LaunchInterval;
}

bool BattleActor::IsMelee() const {
  return (_currentCstSkill ? *_currentCstSkill : baseSkill()).AttackType == AttackKind::kMelee;
}

bool BattleActor::IsNotBeTarget() const { return _skillConf && IsOn(_skillConf->NotBeTargeted); }

bool BattleActor::IsMustHit() const { return IsSet(baseSkill().MustHit); }

void BattleActor::AddBuff(const BattleBuff& buff) {
  AddBuffShowEffect(buff.BuffType);
  BuffList.push_back(buff);
  if (Holds(BuffList.back().BuffType)) ChangeStatus2Dizzy(true);
}

void BattleActor::RemoveBuff(const BattleBuff& buff) {
  // Copied first, because `buff` lies in the list and no longer refers to this effect after the
  // erase.
  const BuffType type = buff.BuffType;
  RemoveBuffShowEffect(type);
  BuffList.erase(BuffList.begin() + (&buff - BuffList.data()));
  if (Holds(type)) ChangeStatus2Dizzy(false);
}

BattleBuff* BattleActor::GetBuffByType(BuffType type) {
  const auto found = std::ranges::find(BuffList, type, &BattleBuff::BuffType);
  return found == BuffList.end() ? nullptr : &*found;
}

BattleBuff* BattleActor::GetBuffByTypeWithSrc(BuffType type, Ref<BattleActor> src) {
  for (BattleBuff& buff : BuffList) {
    if (buff.BuffType == type && buff.Src == src) return &buff;
  }
  return nullptr;
}

bool BattleActor::HasBuff(BuffType type) const {
  return std::ranges::find(BuffList, type, &BattleBuff::BuffType) != BuffList.end();
}

// Frosts add up: two with 20 and 30 in the chosen parameter give 50.
float BattleActor::SumOfFrost(float BattleBuff::*param) const {
  float sum = 0;
  for (const BattleBuff& buff : BuffList) {
    if (buff.BuffType == BuffType::Frost) sum += buff.*param;
  }
  return sum;
}

void BattleActor::ShowBuffMark(BuffType type, bool shown) {
  if (const std::string* child = FindIn(GameConst::Buff2Obj, type)) ShowMark(*child, shown);
}

void BattleActor::ShowMark(std::string_view child, bool shown) {
  if (const Ref<GameObject> mark = FindChild(child)) mark->SetActive(shown);
}

void BattleActor::UpdateBuff(float deltaTime) {
  for (BattleBuff& buff : BuffList) buff.Update(deltaTime);
  // By index: a tick may add an invincibility, or kill the unit and so empty the list.
  for (size_t index = 0; index < BuffList.size(); ++index) TickBuff(BuffList[index]);
  // Backwards, since an erase shifts only the entries behind it, which are already checked.
  for (size_t index = BuffList.size(); index-- > 0;) {
    if (BuffList[index].IsOver()) RemoveBuff(BuffList[index]);
  }
}

void BattleActor::TickBuff(BattleBuff& buff) {
  const float interval = ValueOf(GameConst::BuffImpressionTime, buff.BuffType);
  if (interval <= 0 || buff.PassTime < interval) return;
  // Reset before the damage, which may reallocate or empty the list and leave `buff` dangling.
  buff.PassTime = 0;
  if (buff.BuffType != BuffType::Burn || !buff.Src) return;
  // A source with Attack 50, Param1 2 and 3 stacks gives 3 percent of 100, so 3 before resistance.
  // No source is passed on, so a death by burning credits nobody.
  const float damage = BattleHelper::PercentOf(buff.Src->Attack * buff.Param1, buff.StackNum);
  LoseHp(BattleHelper::AfterResistance(damage, *this, kFireAttribute));
}
