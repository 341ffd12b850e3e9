// How a zombie calls up others.
#include "game/battle/battle_logic.h"
#include "game/battle/units/item_plant.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/data/fields.h"
#include "game/core/helpers/chance.h"
#include "game/core/helpers/tween_extensions.h"

namespace {

// Calls once, by tossing a zombie at a plant; the others call again and again.
constexpr int kThrower = 310012;
constexpr int kSummoner = 310013;
// The summoner has an animation for each of the first balls.
constexpr int kAnimatedBalls = 3;

constexpr float kThrowSeconds = 1;
constexpr int kThrowSegments = 10;
constexpr float kThrowLift = 250;
// How far back from the plant the arc peaks, as a share of the way.
constexpr float kThrowPeak = 0.66F;
constexpr Vec2 kLandingOffset{30, 0};

// A monster id and a number of seconds.
Fields PickCall(const SkillLevelCfg& skill) {
  // Each use draws anew, and at() throws if the index is outside the list.
  const std::vector<Fields> entries = Entries(skill.Call);
  return entries.at(MiscHelper::RandomInt(static_cast<int>(entries.size())));
}

}  // namespace

// The interval is drawn once, here, while the monster is drawn at each call. The timer only raises
// a flag, so several firings while the zombie is not free end in a single call.
void ItemZombie::StartCallTimer() {
  if (!IsSet(_skillConf->Call)) return;
  const auto start = _conf->id == kThrower ? Timer::After : Timer::Every;
  _callTimer = start(this, PickCall(*_skillConf).Float(1), [this] { _callDue = true; });
}

// Being in Call or Change counts as not free, so a call never interrupts another.
bool ItemZombie::IsFreeToCall() const {
  return _startBattle && !IsInTornado && (status() == ZombieStatus::Move || status() == ZombieStatus::Attack);
}

void ItemZombie::DoCallZombie() {
  _callDue = false;
  // Must be set before the change of state, since Call_Enter reads it.
  _callMonsterId = PickCall(*_skillConf).Int(0);
  _stateMachine.ChangeState(ZombieStatus::Call);
}

// For the summoner, ball 2 gives "attack2". Ball 4, or a monster that is no ball, gives an empty
// name, and Call_Enter then calls without animation.
std::string ItemZombie::CallAnimation() const {
  if (_conf->id == kThrower) return "call";
  const int ball = BallNumber(_callMonsterId);
  return _conf->id == kSummoner && ball >= 1 && ball <= kAnimatedBalls ? fmt::format("attack{}", ball) : "";
}

void ItemZombie::Call_Enter() {
  const std::string animation = CallAnimation();
  if (animation.empty() || !IsAnimated()) {
    Resume();
    CallPhdSkill();
    return;
  }
  m_skeleton->Play(animation, false)
      .OnEvent([this](const std::string& name) {
        if (name != "call") return;
        if (_conf->id == kThrower) {
          CallLitterMonster();
        } else {
          CallPhdSkill();
        }
      })
      .OnComplete([this] { Resume(); });
}

void ItemZombie::CallPhdSkill() {
  _battleLogic->AddMonsterIntoBattle(_battleLogic->CreateZombie(_callMonsterId, object().localPosition()));
}

// With the plant's cell at x 100 and the thrower at x 600, the control point lies at 100 + 500 *
// 0.66 = 430. A width of 120 puts it at a height of 370.
void ItemZombie::CallLitterMonster() {
  // At the toss already: the rest of the animation may be cut off.
  m_skeleton->SetSkin("skin_2");
  const Ref<ItemPlant> plant = _battleLogic->RandomAPlantInFrontOfZombie(*this);
  if (!plant) {
    CallPhdSkill();
    return;
  }
  const Vec2 from = object().localPosition() + Vec2(0, GetWidth() / 2);
  const Vec2 cell = plant->object().parent()->localPosition();
  const Vec2 control{cell.x + (ownX() - cell.x) * kThrowPeak, GetWidth() + kThrowLift};
  // Created now but added to the battle only when it lands. The callback holds the thrown zombie
  // and the logic, not the thrower.
  const Ref<ItemZombie> thrown = _battleLogic->CreateZombie(_callMonsterId, from);
  TweenExtensions::DoBezierTo(thrown->gameObject(), kThrowSeconds, from, control, cell + kLandingOffset,
                              kThrowSegments,
                              [logic = _battleLogic, thrown] { logic->AddMonsterIntoBattle(thrown); });
  // One full turn in the time of the flight, so that it lands upright.
  Tweens::Rotate(thrown->gameObject(), -360, kThrowSeconds);
}
