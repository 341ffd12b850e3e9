/*
 * Runs a zombie through its states, from loading its figure to walking, striking, calling and
 * changing form. Move looks for a plant in reach and hands over to Attack, which strikes whenever
 * its wait is over and goes back to Move when no plant is left. The walk itself happens in
 * DoMoveAction, and only in the Move state. Stuns and knock-backs are no states of their own: they
 * hold the state machine still from outside, and _striking remembers whether the zombie was at its
 * blows.
 */
#include "game/battle/units/item_zombie.h"

#include "client/windows/ui_manager.h"
#include "game/battle/battle_logic.h"
#include "game/battle/rules/battle_helper.h"
#include "game/battle/units/item_plant.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/data/fields.h"
#include "game/core/data/lookup.h"
#include "game/core/rules/battle_setup.h"
#include "game/core/screens.h"

namespace {

constexpr int kFirstBall = 310015;
// The first zombie to pass it brings the offer of the tornado.
constexpr float kDangerLine = -100;
constexpr float kAuraMarkSeconds = 0.5F;
constexpr std::string_view kShockMark = "paralysis";
// The body that the marks are drawn for.
constexpr Vec2 kMarkedBody{125, 180};

}  // namespace

void ItemZombie::ScriptGenerator() {
  Bind(m_skeleton, "m_skeleton");
  Bind(m_goBullet, "m_goBullet");
  Bind(m_skeletonBullet, "m_goBullet/m_skeletonBullet");
}

void ItemZombie::Enabled() {
  _stateMachine.Bind(ZombieStatus::Init, [this] { Init_Enter(); });
  _stateMachine.Bind(
      ZombieStatus::Move, [this] { Move_Enter(); }, [this] { Move_Update(); });
  _stateMachine.Bind(
      ZombieStatus::Attack, [this] { Attack_Enter(); }, [this] { Attack_Update(); });
  _stateMachine.Bind(ZombieStatus::Call, [this] { Call_Enter(); });
  _stateMachine.Bind(ZombieStatus::Change, [this] { Change_Enter(); });
}

void ItemZombie::Refresh(const MonsterCfg& conf) {
  _conf = &conf;
  _stateMachine.ChangeState(ZombieStatus::Init);
}

void ItemZombie::InitAttribute() {
  const auto& level = GameDataMgr::Require<LevelCfg>(GameHelper::GetBattleDungeonId());
  Attack = level.AttackMultiple * static_cast<float>(_conf->Attack);
  MaxHp = CurrentHp = level.HpMultiple * static_cast<float>(_conf->MaxHp);
  Bonus = _conf->Crit;
  BonusHurt = _conf->CritDam;
  Dodge = _conf->Dodge;
  Speed = _conf->MovingSpeed;
  _skillConf = &GameDataMgr::Require<SkillLevelCfg>(_conf->SkillID);
  // Needs the multiplied MaxHp: 200 hit points at a multiple of 1.5 make 300, and a Shield of 20
  // then gives 60.
  CurrentShield = BattleHelper::PercentOf(MaxHp, _skillConf->Shield);
  StartCallTimer();
  // A thrown zombie got its figure in the air, when it had no speed to walk at.
  if (status() == ZombieStatus::Move) Move_Enter();
}

// The id 310015 gives 1 and 310017 gives 3, while lower ids give 0. The number picks the
// animations, such as ani3_1 for the ball itself and ani3_2 for its end.
int ItemZombie::BallNumber(int monsterId) { return std::max(monsterId - kFirstBall + 1, 0); }

std::string ItemZombie::GetDieEffect() const {
  return IsSkillBall() ? fmt::format("ani{}_2", BallNumber(_conf->id)) : "";
}

Task<> ItemZombie::LoadMonsterSkeleton() {
  const bool loaded = co_await LoadFigure(_conf->ModelID);
  // It can die during the load, and must not be sent walking afterwards.
  if (IsDead) co_return;
  if (loaded) {
    if (IsSkillBall()) {
      PlayOwnAnimation();
    } else {
      m_skeleton->Play("idle", true);
    }
    m_skeleton->object().SetLocalPosition(ValueOf(GameConst::ZombieOffsetMap, _conf->id));
    FitBody();
  }
  // Also reached without a figure, so that a failed load doesn't keep the zombie out of the
  // battle.
  _stateMachine.ChangeState(ZombieStatus::Move);
}

void ItemZombie::FitBody() {
  if (!IsSkillBall()) m_skeleton->FitToBounds();
  FitMarks();
}

void ItemZombie::FitMarks() {
  const GameObject& body = m_skeleton->object();
  // The stars are anchored to the top of this rectangle.
  object().SetSize(body.size());
  // A body of 250 by 180 stretches the marks to twice their width at the same height. The middle
  // depends on the pivot: 0 for a pivot of 0.5, and 125 for a pivot of 0 at that width.
  const Vec2 scale = body.size() / kMarkedBody;
  const Vec2 middle{(0.5F - body.pivot().x) * body.size().x, 0};
  for (const std::string_view name : {"frost", "burn", "freeze", "paralysis"}) {
    const Ref<GameObject> mark = FindChild(name);
    if (!mark) continue;
    mark->SetLocalScale(scale);
    mark->SetLocalPosition(middle);
  }
}

void ItemZombie::RefreshPace() {
  const bool walking = !IsDead && status() == ZombieStatus::Move;
  // A slowdown of 30 plays the walk at 0.7, and one of 100 or more stops it at 0. Other states
  // play at full rate, so a slow doesn't drag out the blows.
  m_skeleton->timeScale = walking ? std::max(1 - GetReduceMoveSpeed() / 100, 0.0F) : 1;
}

bool ItemZombie::IsAnimated() const { return m_skeleton->data() && !IsSkillBall(); }

// A stun cuts off what the figure was doing, and a summons with it. Once the stun wears off, the zombie takes
// up its walk or its blows again. A change of form is only held: it must play out for the zombie to have its
// new body.
void ItemZombie::ChangeStatus2Dizzy(bool dizzy) {
  if (dizzy && status() != ZombieStatus::Change) {
    if (status() == ZombieStatus::Call) Resume();
    // Has to follow Resume, which may start an animation that this clears.
    m_skeleton->PlayEmpty();
  } else if (!dizzy && !IsDizzy() && status() != ZombieStatus::Change) {
    // Reached only when no other stun is left. It restarts the animation without dealing a blow.
    PlayOwnAnimation();
  }
  RefreshFrozen();
}

void ItemZombie::PlayOwnAnimation() {
  if (IsSkillBall()) {
    if (m_skeleton->data()) m_skeleton->Play(fmt::format("ani{}_1", BallNumber(_conf->id)), true);
  } else if (status() == ZombieStatus::Move) {
    Move_Enter();
  } else if (status() == ZombieStatus::Attack) {
    PlayAttack();
  }
}

void ItemZombie::RefreshFrozen() {
  // Death lifts the hold of a stun or a knock-back, so the figure can still play, but not that of
  // a battle that isn't running.
  m_skeleton->SetFrozen(!_startBattle || (!IsDead && (IsDizzy() || _repeling)));
}

void ItemZombie::Update(float deltaTime) {
  if (!_battleLogic) return;
  if (!IsInTornado) UpdateBattle(deltaTime);
  // Before the early return below, so that a zombie that died while slowed gets its normal rate
  // back.
  RefreshPace();
  // A stunned or knocked-back zombie takes nothing up, least of all the plant that it is being pushed from.
  if (IsDead || IsDizzy() || _repeling) return;
  // A call that falls due at a bad moment stays due and is tried again each frame.
  if (_callDue && IsFreeToCall()) DoCallZombie();
  _stateMachine.Update();
}

void ItemZombie::Move_Enter() {
  _striking = false;
  if (Speed != 0 && IsAnimated()) m_skeleton->Play(_Change ? "move2" : "move", true);
}

void ItemZombie::Move_Update() {
  _target = _battleLogic->GetPlantInAttackDistance(*this);
  if (_target) _stateMachine.ChangeState(ZombieStatus::Attack);
}

void ItemZombie::DoMoveAction(float deltaTime) {
  if (IsDead || status() != ZombieStatus::Move) return;
  const float slowed = static_cast<float>(Speed) * deltaTime * (100 - GetReduceMoveSpeed()) / 100;
  // Slowdown and gain multiply. With a Speed of 50, a slowdown of 20, a gain of 10 and 0.1
  // seconds, slowed is 4 and the step is 4.4 to the left.
  object().SetLocalPosition(object().localPosition() - Vec2((GetAddMoveSpeed() + 100) * slowed / 100, 0));
  // The flag lives in the battle logic, so the zombies share it and later ones find it set. It is
  // touched only once the line is passed, since the position is tested first. The window gets the
  // Resumer to end the pause.
  if (ownX() < kDangerLine && !std::exchange(_battleLogic->ShowRepel, true)) {
    _battleLogic->Pause();
    UIManager::Instance().ShowWindow<UIGetResource>(true, GetResType::Skill, _battleLogic->Resumer());
  }
  if (ownX() <= Lane::kLeftEdge) _battleLogic->BattleLose();
}

void ItemZombie::Attack_Update() {
  if (_attackRemain > 0) return;
  // A tornado, or a narrower new form, can leave it out of reach of a plant that still lives.
  if (!_target || _target->IsDead || !BattleHelper::IsTouching(*_target, *this)) {
    _target = _battleLogic->GetPlantInAttackDistance(*this);
  }
  if (_target) {
    BeginAttack();
  } else {
    _stateMachine.ChangeState(ZombieStatus::Move);
  }
}

void ItemZombie::PlayAttack() {
  if (IsAnimated()) m_skeleton->Play(_Change ? "attack2" : "attack", true);
}

// The blow lands as the animation starts, not at an event in it. It needs a _target, which
// Attack_Update has made sure of.
void ItemZombie::DoAttackAnimation() {
  PlayAttack();
  _currentCstSkill = nullptr;
  _target->BeAttacked(*this, *_skillConf, 0);
}

// Goes back to what the zombie did before a call or a change of form. Move_Enter clears _striking,
// so PlayAttack runs only for a return to Attack, where it starts the blows' animation at once and
// not at the next blow.
void ItemZombie::Resume() {
  _stateMachine.ChangeState(_striking ? ZombieStatus::Attack : ZombieStatus::Move);
  if (_striking) PlayAttack();
}

void ItemZombie::TriggerShieldBrokenAction() {
  if (IsAnimated()) {
    _stateMachine.ChangeState(ZombieStatus::Change);
  } else {
    // Without an animated figure there is no switch to play, so the gain comes at once and the
    // state stays.
    InitChangeAttribute();
  }
}

void ItemZombie::Change_Enter() {
  // Sets _Change before Resume runs, which then picks move2 or attack2. The body is fitted only
  // after the switch, when the new form stands.
  InitChangeAttribute();
  m_skeleton->Play("switch", false).OnComplete([this] {
    FitBody();
    Resume();
  });
}

void ItemZombie::InitChangeAttribute() {
  _Change = true;
  const Fields gain(_skillConf->ShielDdestroyEffect);
  // A first field of 2 brings move speed and attack speed from the next two fields. Anything else
  // brings dodge, ten times the second field, so 3 gives 30.
  if (gain.Text(0) == "2") {
    _ChangeAddMoveSpeed = gain.Int(1);
    _ChangeAddAttackSpeed = gain.Int(2);
  } else {
    _ChangeAddAttackDodge = gain.Int(1) * 10;
  }
}

void ItemZombie::RepelDistance(int repelDistance, int speed) {
  _repeling = true;
  // A change of form is held, as by a stun, and plays out once the zombie stands again.
  if (status() != ZombieStatus::Init && status() != ZombieStatus::Change) {
    _stateMachine.ChangeState(ZombieStatus::Move);
  }
  RefreshFrozen();
  const auto distance = static_cast<float>(repelDistance);
  // A distance of 200 at speed 400 takes 0.5 seconds. A speed of 0 or less makes the push
  // immediate and avoids the division.
  const float seconds = speed > 0 ? distance / static_cast<float>(speed) : 0;
  // Ends an earlier push, so that two don't move the zombie at once. The new one starts from where
  // it stands now.
  _knockBack.Kill();
  _knockBack = Tweens::LocalMove(gameObject(), {distance, 0}, seconds).SetRelative().SetEase(Ease::Linear);
  _knockBack.OnComplete([this] {
    _repeling = false;
    RefreshFrozen();
  });
}

void ItemZombie::OnDied() {
  _callTimer.Cancel();
  ShowMark(kShockMark, false);
}

void ItemZombie::BeSwallow(const ItemPlant& /*itemPlant*/) {
  // Keeps a zombie that is already dead from paying out and being reported to the battle logic
  // again.
  if (IsDead) return;
  MarkDead();
  PlayMoneyAnimation();
  object().SetActive(false);
  _battleLogic->OnZombieDead();
}

void ItemZombie::ShowAuraMark(bool fire) {
  if (fire) {
    AddBuffShowEffect(BuffType::Burn);
  } else {
    ShowMark(kShockMark, true);
  }
  Timer::After(this, kAuraMarkSeconds, [this] {
    // The aura borrows the mark of a real burn, so it is taken away only if no such buff is
    // running by then.
    if (!HasBuff(BuffType::Burn)) RemoveBuffShowEffect(BuffType::Burn);
    ShowMark(kShockMark, false);
  });
}

void ItemZombie::ShowBulletEffect() {
  m_goBullet->SetActive(true);
  m_skeletonBullet->Play("ani1", false).OnComplete([this] { m_goBullet->SetActive(false); });
}
