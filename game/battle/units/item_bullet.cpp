/*
 * Carries a shot from the muzzle to its damage and its hit effect. Create places the bullet and
 * ties it to its shooter and skill; then one launch method decides how it travels. A straight shot
 * is moved by Update and looks for zombies itself, while the others work by tweens or strike on
 * the spot, and those that deal damage need Target set beforehand. Damage goes through Hit, singly
 * or by way of Splash. LoadHitEffect closes a shot that arrives: it plays the effect and destroys
 * the bullet.
 */
#include "game/battle/units/item_bullet.h"

#include <cmath>
#include <numbers>

#include "game/battle/battle_logic.h"
#include "game/battle/rules/skill_kinds.h"
#include "game/battle/units/figures.h"
#include "game/battle/units/item_daifu.h"
#include "game/battle/units/item_plant.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/constants/ids.h"
#include "game/core/data/fields.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/chance.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/helpers/tween_extensions.h"

namespace Assets::Interface::item {

namespace {

constexpr float kHitRadius = 20;
constexpr float kSlideSeconds = 0.8F;
constexpr float kFlickerSeconds = 0.1F;

// A shell comes down ahead of where its target stood. Its lift is per second of flight.
constexpr Vec2 kShellLead{-50, 0};
constexpr float kShellLift = 250;
constexpr int kMortarSkill = 4100085;
constexpr float kMortarLift = 750;
constexpr int kShellSegments = 10;
constexpr float kShellSpinShare = 0.95F;
constexpr int kShellSplashCells = 1;
constexpr std::string_view kSowingCall = "3";

constexpr Vec2 kMissileStart{-20, 750};
constexpr float kMissileSeconds = 0.5F;
constexpr int kMissileSplashCells = 2;

constexpr Vec2 kLeftEnd{0, 0.5F};
constexpr Vec2 kBoltFoot{0, 50};
constexpr Vec2 kBoltSize{333, 54};
constexpr int kEruptionScatter = 20;

}  // namespace

// `muzzle` is in the shooter's own space and is turned into a world position, since the bullet
// lives in the bullet layer. Target stays empty here.
Ref<ItemBullet> ItemBullet::Create(BattleLogic& logic, BattleActor& shooter, const SkillLevelCfg& skill,
                                   Vec2 muzzle) {
  const Ref<GameObject> copy = SceneUtil::CreateGameObject(logic.BulletPrefab, logic.BulletLayer);
  copy->SetWorldPosition(shooter.object().worldTransform() * muzzle);
  const Ref<ItemBullet> bullet = copy->AddComponent<ItemBullet>();
  bullet->Daifu = dynamic_cast<ItemDaifu*>(&shooter);
  // Either Src or Daifu is set, not both, and Hit relies on this to pick the kind of attack.
  bullet->Init(bullet->Daifu ? nullptr : &shooter, {}, skill, false);
  bullet->Speed = static_cast<float>(skill.BulletSpeed);
  bullet->_logic = &logic;
  return bullet;
}

void ItemBullet::Init(Ref<BattleActor> src, Ref<BattleActor> target, const SkillLevelCfg& skill,
                      bool lineBullet) {
  Src = src;
  Target = target;
  // Only the address is kept, so the skill's row must outlive the bullet.
  SkillConf = &skill;
  LineBullet = lineBullet;
}

void ItemBullet::ScriptGenerator() {
  _image = GetComponent<Image>();
  Bind(m_skeleton, "m_skeleton");
}

void ItemBullet::Enabled() { Listen(GameEvent::AddEventListener); }

void ItemBullet::Disabled() { Listen(GameEvent::RemoveEventListener); }

// Subscribing and unsubscribing share this list, so an event added here is also removed when the
// bullet is disabled.
template <class Subscribe>
void ItemBullet::Listen(Subscribe subscribe) {
  subscribe(GameEventId::BattleEnd, {this, &ItemBullet::OnBattleEnd});
  subscribe(GameEventId::BattlePause, {this, &ItemBullet::OnBattlePause});
  subscribe(GameEventId::BattleContinue, {this, &ItemBullet::OnBattleContinue});
}

// The hero and a burst go on firing in a pause and after the end, when the event has passed.
void ItemBullet::Started() {
  if (!_logic->running()) OnBattlePause();
  if (_logic->End) OnBattleEnd();
}

// The flag stops the flight in Update and the tween call stops the other flights; a pause needs
// both.
void ItemBullet::OnBattlePause() {
  Pause = true;
  Tweens::Pause(gameObject());
}

void ItemBullet::OnBattleContinue() {
  Pause = false;
  Tweens::Play(gameObject());
}

// The sprite arrives later, and `callback` runs after the native size is set. Rays depend on that
// order, as they then set a size of their own.
void ItemBullet::ChangeSprite(std::string model, Action callback) {
  _assetLoader->SetSpriteAsync(_image, AtlasConstant::Bullet, std::move(model),
                               [this, then = std::move(callback)] {
                                 _image->SetNativeSize();
                                 if (then) then();
                               });
}

// Needs Src, and one whose parent is a cell, because the first hit check starts from the place of
// that cell. The hero's bullets have no Src.
void ItemBullet::FlyStraight(float chargeTime) {
  LineBullet = true;
  ShootTime = chargeTime;
  _firedFrom = Src->cellX();
  ChangeSprite(SkillConf->BulletModel);
}

void ItemBullet::Update(float deltaTime) {
  // IsDone keeps a bullet that has struck in place while its effect plays, and from striking
  // again.
  if (!LineBullet || Pause || IsDone) return;
  object().SetLocalPosition(object().localPosition() + Vec2(deltaTime * Speed, 0));
  CheckHit();
  if (object().localPosition().x >= Lane::kRightEdge) Destroy(gameObject());
}

// Only the first check reaches back to the cell. Fired from a cell at 100 with the bullet at 160,
// it covers 100 to 180; with the bullet at 170, the next covers 150 to 190.
void ItemBullet::CheckHit() {
  const float x = object().localPosition().x;
  // A long barrel reaches past the zombie that stands at the plant's throat.
  const float left = std::min(x - kHitRadius, std::exchange(_firedFrom, std::nullopt).value_or(x));
  const Ref<ItemZombie> zombie = _logic->GetFirstZombieBetween(left, x + kHitRadius);
  if (!zombie) return;
  IsDone = true;
  LoadHitEffect();
  Hit(*zombie);
}

// The charge time counts only for shots with a Src; the hero's attack takes none.
void ItemBullet::Hit(BattleActor& zombie) {
  if (Src) {
    zombie.BeAttacked(*Src, *SkillConf, ShootTime);
  } else {
    zombie.BeAttacked(*Daifu, *SkillConf);
  }
}

// Each zombie found takes a hit of its own, with its own rolls for dodge and critical.
void ItemBullet::Splash(int cells) {
  for (const Ref<ItemZombie>& zombie : _logic->GetZombieInScopeOfTarget(*Target, cells)) Hit(*zombie);
}

// A distance of 400 at speed 800 takes 0.5 seconds. A speed of 0 gives no flight time instead of a
// division by zero.
float ItemBullet::FlightTime() const {
  return Speed > 0 ? std::abs(object().localPosition().x - Target->ownX()) / Speed : 0;
}

// Only for show: it deals no damage and needs no target.
void ItemBullet::Slide(float distance) {
  ChangeSprite(SkillConf->BulletModel);
  Tweens::LocalMove(gameObject(), {distance, 0}, kSlideSeconds).SetRelative().OnComplete([this] {
    LoadHitEffect();
  });
}

// The goal is fixed at launch and does not follow a walking target, yet the hit goes to Target
// wherever it is by then.
void ItemBullet::FlyAtTarget() {
  ChangeSprite(SkillConf->BulletModel);
  const Vec2 way = Target->object().worldPosition() - object().worldPosition();
  object().SetLocalRotation(std::abs(std::atan2(way.y, way.x)) * 180 / std::numbers::pi_v<float>);
  const Vec2 middle = Target->object().localPosition() + Vec2(0, Target->GetHeight() / 2);
  Tweens::LocalMove(gameObject(), middle, FlightTime()).SetEase(Ease::Linear).OnComplete([this] {
    LoadHitEffect();
    Hit(*Target);
  });
}

void ItemBullet::DoThrow2Target() {
  if (!Target) {
    Destroy(gameObject());
    return;
  }
  ChangeSprite(SkillConf->BulletModel);
  const float seconds = FlightTime();
  const Vec2 from = object().localPosition();
  const Vec2 to = Target->object().localPosition() + kShellLead;
  // The longer the flight, the higher the arc's control point: 1.5 seconds lift it by 375, or by
  // 1125 for the mortar skill.
  const float lift = seconds * (SkillConf->id == kMortarSkill ? kMortarLift : kShellLift);
  // The turn ends a little before the flight, so the shell comes down at its final angle.
  Tweens::Rotate(gameObject(), static_cast<float>(-SkillConf->BulletAngle), seconds * kShellSpinShare);
  TweenExtensions::DoBezierTo(gameObject(), seconds, from, {(from.x + to.x) / 2, to.y + lift}, to,
                              kShellSegments, [this] {
                                LoadHitEffect();
                                Splash(kShellSplashCells);
                                if (Fields(SkillConf->CallType).Text(0) == kSowingCall) SowPlant();
                              });
}

// Only a plant can sow. A negative cell means that there is no place for the new plant, and
// nothing happens.
void ItemBullet::SowPlant() {
  const Ref<ItemPlant> sower = Src.As<ItemPlant>();
  const int cell = sower ? _logic->GetCornBornIndex(*Target, 1) : -1;
  if (cell >= 0) _logic->AddPlantIntoBattle(*sower, Fields(SkillConf->Call).Int(0), cell);
}

// Falls straight down beside the target: for one at 300 it goes from 280, 750 to 280, 0. The
// sprite is turned upside down for this, which HideSprite undoes before the effect shows.
void ItemBullet::DoImpactCorn() {
  ChangeSprite(SkillConf->BulletModel);
  const Vec2 start = Vec2(Target->ownX(), 0) + kMissileStart;
  object().SetLocalPosition(start);
  object().SetLocalScale(object().localScale() * Vec2(1, -1));
  Tweens::LocalMove(gameObject(), {start.x, 0}, kMissileSeconds).OnComplete([this] {
    Splash(kMissileSplashCells);
    LoadHitEffect();
  });
}

void ItemBullet::StretchToTarget() {
  ChangeSprite(SkillConf->BulletModel, [this] {
    // A target behind the muzzle gives a length of 0, not a negative size. The effect sits at the
    // far end of the ray.
    const float length = std::max(Target->ownX() - object().localPosition().x, 0.0F);
    Discharge({length, object().size().y}, {length, 0});
    if (SkillConf->HarmType == HarmKind::kSplash) {
      Splash(SkillConf->Scope);
    } else {
      Hit(*Target);
    }
  });
}

void ItemBullet::StrikeTarget() {
  ChangeSprite(SkillConf->BulletModel, [this] {
    object().SetLocalPosition(Target->object().localPosition() + kBoltFoot);
    // Turned upright, the bolt's width becomes its height, so it rises from its foot above the
    // target, where the effect also plays.
    object().SetLocalRotation(90);
    Discharge(kBoltSize, Vec2(0));
    Hit(*Target);
  });
}

void ItemBullet::Discharge(Vec2 size, Vec2 impact) {
  // Set before LoadHitEffect, which then lets the ray flicker where another bullet's sprite would
  // be hidden.
  _ray = true;
  // With the pivot at the left end, the width reaches forward from the bullet's position and not
  // to both sides.
  object().SetPivot(kLeftEnd);
  object().SetSize(size);
  m_skeleton->object().SetLocalPosition(impact);
  LoadHitEffect();
}

// Needs no sprite, as it begins with the effect. The random height, up to 20 either way, changes
// only the look, since Splash goes by Target.
void ItemBullet::Erupt() {
  const int height = MiscHelper::RandomInt(-kEruptionScatter, kEruptionScatter + 1);
  object().SetLocalPosition({Target->ownX(), height});
  LoadHitEffect();
  Splash(SkillConf->Scope);
}

Task<> ItemBullet::ChangeSkeleton(Action callback) {
  HideSprite();
  return PlayEffectAndGo(std::move(callback));
}

// The launch methods do not wait for this task, so damage does not depend on the animation's end.
Task<> ItemBullet::LoadHitEffect(Action callback) {
  if (_ray) {
    Flicker();
  } else {
    HideSprite();
  }
  SoundHelper::PlayNamed(SkillConf->HitSound);
  return PlayEffectAndGo(std::move(callback));
}

// The flicker has no end of its own and lasts until the bullet is destroyed.
void ItemBullet::Flicker() {
  Tweens::Scale(gameObject(), object().localScale() * Vec2(1, -1), kFlickerSeconds)
      .SetLoops(-1, LoopType::Yoyo);
}

// The effect is a child, and must not lie on its side or its head as the sprite did.
void ItemBullet::HideSprite() {
  _image->SetEnabled(false);
  object().SetLocalRotation(0);
  object().SetLocalScale(glm::abs(object().localScale()));
}

// Without an effect, or when its figure is missing, the bullet goes at once. Otherwise it must
// stay until the animation ends, because the effect is its child. `callback` runs after Destroy,
// so it should not count on the bullet.
Task<> ItemBullet::PlayEffectAndGo(Action callback) {
  AssetPtr<SkeletonData> effect;
  if (IsSet(SkillConf->BulletEffect))
    effect = co_await LoadFigureData(*_assetLoader, SkillConf->BulletEffect);
  if (effect) {
    m_skeleton->SetData(effect);
    m_skeleton->object().SetActive(true);
    co_await m_skeleton->Play(SkillConf->EffectName, false);
  }
  Destroy(gameObject());
  if (callback) callback();
}

}  // namespace Assets::Interface::item
