// What a plant does in a fight: its five kinds of attack, manual fire, the trap and the aura.
#include "game/battle/battle_logic.h"
#include "game/battle/rules/battle_helper.h"
#include "game/battle/rules/skill_kinds.h"
#include "game/battle/units/item_bullet.h"
#include "game/battle/units/item_plant.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/data/fields.h"
#include "game/core/data/lookup.h"
#include "game/core/helpers/chance.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/rules/plants.h"
#include "game/core/rules/rewards.h"

namespace Assets::Interface::item {

namespace {

// The skill with an animation of its own.
constexpr int kChompSkill = 4100078;
// Compared with the skill's SkillName in DoImpactAction, so a skill renamed in its table would
// fire the beam instead.
constexpr std::string_view kMissileSkill = "Corn missile";
constexpr Vec2 kBeamMuzzle{33, 66};
// Seconds, over 27 hours: the timer in WaitForTap serves to poll for the tap, and its running out
// does nothing.
constexpr float kLongestWait = 99999;
constexpr float kBurstGap = 0.05F;
constexpr float kTrapPeriod = 1;
// Of a zombie's hit points, each tick.
constexpr int kAuraPercent = 1;

}  // namespace

// OnAttackEvent looks the skill's AttackType up here, so a new kind of attack needs an entry or
// its first attack event fails.
void ItemPlant::Enabled() {
  _attackAction = {{AttackKind::kBullet, &ItemPlant::DoBulletAction},
                   {AttackKind::kImpact, &ItemPlant::DoImpactAction},
                   {AttackKind::kThrow, &ItemPlant::DoThrowDamage},
                   {AttackKind::kArea, &ItemPlant::DoScopeDamage},
                   {AttackKind::kMelee, &ItemPlant::DoMeleeDamage}};
}

void ItemPlant::Update(float deltaTime) {
  if (!_startBattle || !_skillConf) return;
  UpdateBattle(deltaTime);
  // A plant that is dead after UpdateBattle neither attacks nor works its trap.
  if (IsDead) return;
  if (IsReady() && IsSet(_skillConf->OperateTransmit)) {
    WaitForTap();
  } else if (IsReady()) {
    BeginAttack();
  }
  if (_skillConf->RoadHarm != 0) UpdateTrump(deltaTime);
}

// Either cooldown is enough, the second one only if there is a _skillConfPri. While _shownConf
// differs from _conf, the plant holds its attack whatever the cooldowns say.
bool ItemPlant::IsReady() const {
  return _shownConf == _conf && (_attackRemain <= 0 || (_skillConfPri && _attackRemainPri <= 0));
}

void ItemPlant::WaitForTap() {
  // Update calls this on each frame while the plant is ready, so a wait that is already running
  // must be left alone.
  if (_waitTimer.active()) return;
  m_imgReady->object().SetActive(true);
  _waitTimer = Timer::After(this, kLongestWait, [] {}).OnUpdate([this](float elapsed) {
    if (!_shoot) return;
    // The seconds from ready to tap. DoBulletAction hands them to FlyStraight.
    _shootTime = elapsed;
    EndWaitForTap();
    BeginAttack();
  });
}

void ItemPlant::EndWaitForTap() {
  _waitTimer.Cancel();
  // Without this the old tap would end the next wait at its first update.
  _shoot = false;
  m_imgReady->object().SetActive(false);
}

// Only leaves a flag. The running wait sees it at its next update and begins the attack there.
void ItemPlant::OnPlantShootClick() {
  _shoot = true;
  m_imgReady->object().SetActive(false);
}

// Starting the animation does no harm yet: the blow falls at its "attack" event. When it
// completes, the current skill is cleared, and OnAttackEvent ignores events that come without one.
void ItemPlant::DoAttackAnimation() {
  m_skeletonPlant->Play(_currentCstSkill->id == kChompSkill ? "attack2" : "attack", false)
      .OnEvent([this](const std::string& name) { OnAttackEvent(name); })
      .OnComplete([this] {
        m_skeletonPlant->Play("idle", true);
        _currentCstSkill = nullptr;
      });
}

void ItemPlant::OnAttackEvent(const std::string& name) {
  // A plant that has just died has no attack, but plays on until its death effect is loaded.
  const SkillLevelCfg* skill = _currentCstSkill;
  if (name != "attack" || !skill) return;
  const auto* action = FindIn(_attackAction, skill->AttackType);
  if (!action) Fail("the skill {} has the unknown attack type {}", skill->id, skill->AttackType);
  (this->**action)();
  SoundHelper::PlayNamed(skill->BulletSound);
}

Ref<ItemBullet> ItemPlant::MakeBullet(const SkillLevelCfg& skill, Vec2 muzzle) {
  return ItemBullet::Create(*_battleLogic, *this, skill, muzzle);
}

Ref<ItemBullet> ItemPlant::MakeZoomedBullet(const SkillLevelCfg& skill, Vec2 muzzle) {
  const Ref<ItemBullet> bullet = MakeBullet(skill, muzzle);
  bullet->object().SetLocalScale(skill.BulletZoom);
  return bullet;
}

void ItemPlant::Hit(const ZombieList& zombies, const SkillLevelCfg& skill) {
  for (const Ref<ItemZombie>& zombie : zombies) zombie->BeAttacked(*this, skill, 0);
}

// The tests run in order. A burst uses the first muzzle only. With neither speed nor model there
// is no bullet, and the hit is immediate. A piercing bullet is for show here, since Hit strikes
// everyone in front at once. Otherwise each muzzle sends a bullet of its own.
void ItemPlant::DoBulletAction() {
  static const std::vector<Vec2> kCentre{{0, 0}};
  const SkillLevelCfg& skill = *_currentCstSkill;
  const std::vector<Vec2>* listed = GameHelper::GetBulletPosition(GetHeroId());
  const std::vector<Vec2>& muzzles = listed ? *listed : kCentre;
  if (IsSet(skill.PerpetualAttack)) {
    FireBurst(skill, muzzles.front());
  } else if (skill.BulletSpeed == 0 && !IsSet(skill.BulletModel)) {
    HitAllInFront(skill);
  } else if (skill.HarmType == HarmKind::kPierce) {
    // Slide gets the plant's width times Scope: a width of 80 and a Scope of 5 give 400.
    MakeZoomedBullet(skill, muzzles.front())->Slide(GetWidth() * static_cast<float>(skill.Scope));
    Hit(_battleLogic->GetAllZombieFrontOfPlant(*this), skill);
  } else {
    for (const Vec2 muzzle : muzzles) MakeZoomedBullet(skill, muzzle)->FlyStraight(_shootTime);
  }
}

// The timer is cancelled on the tick that brings the count to 0, and that tick still shoots: a
// count of 3 gives three bullets. The lambda keeps the skill's row itself, since _currentCstSkill
// may be cleared before the burst ends.
void ItemPlant::FireBurst(const SkillLevelCfg& skill, Vec2 muzzle) {
  _burstLeft = GameHelper::RandomAttackTimes(skill.PerpetualAttack);
  _createBulletTimer.Cancel();
  _createBulletTimer = Timer::Every(this, kBurstGap, [this, &skill, muzzle] {
    if (--_burstLeft <= 0) _createBulletTimer.Cancel();
    MakeBullet(skill, muzzle)->FlyStraight(0);
  });
}

void ItemPlant::HitAllInFront(const SkillLevelCfg& skill) {
  Hit(_battleLogic->GetAllZombieFrontOfPlant(*this), skill);
  if (!IsSet(skill.FriendlyDamage)) return;
  for (const Ref<ItemPlant>& plant : _battleLogic->GetAllPlants()) {
    // Strictly greater, so the plant spares itself and its own column: from column 2 it harms
    // columns 3 and up.
    if (plant->cellX() > cellX()) plant->BeAttacked(*this, skill, 0);
  }
}

// The target is looked up at the event, not when the animation began, so there may be none left;
// then no bullet is made.
void ItemPlant::DoImpactAction() {
  const Ref<ItemZombie> target = _battleLogic->GetZombieInAttackDistance(*this, 1);
  if (!target) return;
  const Ref<ItemBullet> bullet = MakeZoomedBullet(*_skillConf, kBeamMuzzle);
  // Must come before the calls below, which take no target of their own.
  bullet->Target = target;
  if (_skillConf->SkillName == kMissileSkill) {
    bullet->DoImpactCorn();
  } else {
    bullet->StretchToTarget();
  }
}

// Each shell looks for its own target: a scattering skill draws a random zombie per shell, so two
// shells may pick different ones. The first shell that finds nobody ends the salvo. Unlike
// DoBulletAction, there is no centre to fall back on, and a plant without listed muzzles fails.
void ItemPlant::DoThrowDamage() {
  const std::vector<Vec2>* muzzles = GameHelper::GetBulletPosition(GetHeroId());
  if (!muzzles) Fail("the plant {} has no muzzle to throw from", GetHeroId());
  for (const Vec2 muzzle : *muzzles) {
    const Ref<ItemZombie> target = _skillConf->HarmType == HarmKind::kScatter
                                       ? MiscHelper::RandomItem(_battleLogic->GetAllZombieFrontOfPlant(*this))
                                       : _battleLogic->GetZombieInAttackDistance(*this, 1);
    if (!target) return;
    const Ref<ItemBullet> shell = MakeBullet(*_skillConf, muzzle);
    shell->Target = target;
    shell->DoThrow2Target();
  }
}

// Against every zombie, each gets a bolt of its own. Otherwise one bullet erupts, and only if a
// zombie is within distance.
void ItemPlant::DoScopeDamage() {
  if (_skillConf->TargetNum == kEveryZombie) {
    for (const Ref<ItemZombie>& zombie : _battleLogic->GetAllZombies()) {
      const Ref<ItemBullet> bolt = MakeZoomedBullet(*_skillConf);
      bolt->Target = zombie;
      bolt->StrikeTarget();
    }
  } else if (const Ref<ItemZombie> target = _battleLogic->GetZombieInAttackDistance(*this, 1)) {
    const Ref<ItemBullet> quake = MakeBullet(*_skillConf);
    quake->Target = target;
    quake->Erupt();
  }
}

void ItemPlant::DoMeleeDamage() {
  const SkillLevelCfg& skill = *_currentCstSkill;
  const Ref<ItemZombie> zombie = _battleLogic->GetZombieInAttackDistance(*this, skill.Scope);
  if (!zombie) return;
  const Fields swallow(skill.Swallow);
  // The zombie's HabitusType is the index into Swallow: type 2 is swallowed if the entry at index
  // 2 is 1. Any other value there means an ordinary hit, without the digestion time.
  if (swallow.Int(zombie->GetHabitusType()) == 1) {
    zombie->BeSwallow(*this);
    _overloadTime = swallow.Float(SwallowField::kDigestSeconds);
  } else {
    zombie->BeAttacked(*this, skill, 0);
  }
}

// _trapTimeMap holds the seconds since each unit's last hit. Units already in it are ticked first
// and dropped once they are outside; then newcomers enter at 0. The overshoot is not carried over:
// with frames of 0.4 seconds a hit comes at every third frame, after 1.2 seconds.
void ItemPlant::UpdateTrump(float deltaTime) {
  // A copy, since a counterattack may kill this plant and so empty the map.
  _trapped.clear();
  for (const auto& [unit, seconds] : _trapTimeMap) _trapped.push_back(unit);
  for (const Ref<BattleActor>& unit : _trapped) {
    if (float& seconds = _trapTimeMap[unit]; (seconds += deltaTime) >= kTrapPeriod) {
      // Before the hit, because a counterattack may empty the map, and this is a reference into
      // it.
      seconds = 0;
      unit->BeAttacked(*this, *_skillConf, 0);
    }
    if (!BattleHelper::IsInTrapArea(*this, *unit)) _trapTimeMap.erase(unit);
  }
  for (const Ref<BattleActor>& unit : _battleLogic->GetAllActorInTrapArea(*this, _trapped)) {
    _trapTimeMap[unit] = 0;
    if (IsSet(unit->baseSkill().RaceDerate)) {
      unit->LoseHp(0);
    } else {
      unit->BeAttacked(*this, *_skillConf, 0);
    }
  }
}

// The damage follows the zombie's full hit points, not those it has left: 500 give 5 before
// resistance. A zombie that this kills shows no mark.
void ItemPlant::ExecuteSelfRageAttack() {
  if (!_startBattle) return;
  const int attribute = _skillConf->Attribute;
  for (const Ref<ItemZombie>& zombie : _battleLogic->GetAllZombies()) {
    const float damage = BattleHelper::PercentOf(zombie->MaxHp, kAuraPercent);
    zombie->LoseHp(BattleHelper::AfterResistance(damage, *zombie, attribute), this);
    if (!zombie->IsDead) zombie->ShowAuraMark(attribute == kFireAttribute);
  }
}

}  // namespace Assets::Interface::item
