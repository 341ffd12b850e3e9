// How a unit dies, and comes back.
#include "game/battle/battle_logic.h"
#include "game/battle/rules/battle_helper.h"
#include "game/battle/units/battle_actor.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/data/fields.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/sound_helper.h"

void BattleActor::Die(Ref<BattleActor> src) {
  if (IsDead) return;
  MarkDead();
  _death = ShowDeadAnimation(src);
  SoundHelper::Play(CommonSoundType::PlantDeath);
  GameEvent::Send(GameEventId::ItemPlantDie, Ref<BattleActor>(this));
  if (const int seconds = baseSkill().BeReborn; seconds > 0) {
    _rebornTimer = Timer::After(this, seconds, [this] { BeReborn(); });
  }
  if (src) src->KillEnemy();
}

void BattleActor::MarkDead() {
  IsDead = true;
  _currentCstSkill = nullptr;
  BuffList.clear();
  for (const auto& [type, mark] : GameConst::Buff2Obj) ShowMark(mark, false);
  OnDied();
}

void BattleActor::KillEnemy() {
  const Fields trigger(baseSkill().KillTrigger);
  if (!trigger.empty()) _skillConf = &GameDataMgr::Require<SkillLevelCfg>(trigger.Int(0));
}

void BattleActor::PlayMoneyAnimation() { GameEvent::Send(GameEventId::MonsterDead, Ref<BattleActor>(this)); }

Task<> BattleActor::ShowDeadAnimation(Ref<BattleActor> src) {
  return IsPlant() ? ShowPlantDeath(src) : ShowZombieDeath();
}

Task<> BattleActor::ShowZombieDeath() {
  const Ref<SkeletonView> view = GetSkeleton();
  view->SetFrozen(false);
  // A listener's failure must not keep the zombie standing, or the battle could never be won.
  Guarded([this] { PlayMoneyAnimation(); });
  std::string animation = GetDieEffect();
  if (animation.empty()) animation = _Change ? "die2" : "die";
  // It may be struck down in the very frame that it appears, before it has a figure.
  if (view->data()) co_await view->Play(animation, false);
  object().SetActive(false);
  _battleLogic->OnZombieDead();
}

Task<> BattleActor::ShowPlantDeath(Ref<BattleActor> src) {
  DoBoomHurt(src);
  const bool explodes = IsSet(baseSkill().DeathExplosion);
  const bool loaded = co_await LoadFigure(explodes ? "effect_die2" : "effect_die");
  if (loaded) co_await GetSkeleton()->Play(explodes ? "boom" : GameConst::ANIMATION_NAME, false);
  object().SetActive(false);
  AfterDie();
  DeathCallCheck();
}

void BattleActor::DoBoomHurt(Ref<BattleActor> src) {
  const Fields explosion(baseSkill().DeathExplosion);
  if (explosion.empty()) return;
  const float force =
      BattleHelper::PercentOf(Attack, 100 + BattleHelper::GetExistAddAttack(baseSkill(), *this));
  const float damage = BattleHelper::PercentOf(force, explosion.Int(1));
  for (const auto& target : _battleLogic->GetBoomTarget(*this, src, explosion.Int(0)).value_or(ActorList())) {
    if (target) target->LoseHp(IsSet(target->baseSkill().RaceDerate) ? 0 : damage);
  }
}

void BattleActor::DeathCallCheck() {
  if (baseSkill().DeathCall != 0) DoDeathCallAction();
}

Task<> BattleActor::BeReborn() {
  // The timer runs on in a pause and the death's animation does not: its end would hide the reborn unit.
  if (!_death.done()) co_await _death;
  if (!IsDead) co_return;
  IsDead = false;
  CurrentHp = MaxHp;
  object().SetActive(true);
  ResetSkeleton();
}
