/*
 * A charge and a tap drive the hero's attack. Update gathers the charge, and a tap on a full one
 * plays the attack animation, whose event fires at the target picked when the attack began. When
 * the animation completes, a random draw may start another attack without a charge. Enabled has to
 * run before Init, since it fetches the skeleton and the equipment model that Init uses.
 */
#include "game/battle/units/item_daifu.h"

#include <array>

#include "engine/animation/tween.h"
#include "game/battle/battle_logic.h"
#include "game/battle/rules/skill_kinds.h"
#include "game/battle/units/item_bullet.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/chance.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/equipment.h"
#include "game/widgets/equip_look.h"

namespace Assets::Interface::item {

namespace {

constexpr Vec2 kMuzzle{230, 250};
constexpr Vec2 kComboRise{0, 50};
constexpr float kComboSeconds = 0.2F;

}  // namespace

void ItemDaifu::ScriptGenerator() {
  Bind(m_imgFill, "zw_zb_rxt1/m_imgFill");
  Bind(m_goHit, "m_goHit");
}

void ItemDaifu::Enabled() {
  _skeleton = GetComponent<SkeletonView>();
  _model = &ModelOf<EquipModel>();
  GameEvent::AddEventListener(GameEventId::BattleClick, {this, &ItemDaifu::OnBattleClick});
}

void ItemDaifu::Disabled() {
  GameEvent::RemoveEventListener(GameEventId::BattleClick, {this, &ItemDaifu::OnBattleClick});
}

void ItemDaifu::Init() {
  const auto& weapon = GameDataMgr::Require<EquipCfg>(_model->GetWorn(EquipModel::kWeaponSlot));
  _weaponType = EquipLook::WeaponKind(weapon);
  InitAnimationAndBulletPosition();
  Attack = GameHelper::GetWearEquipAttr(GameHelper::kEquipAttack);
  AttackSpeed = GameHelper::GetWearEquipAttr(GameHelper::kEquipSpeed);
  Bonus = GameHelper::GetWearEquipAttr(GameHelper::kEquipCrit);
  BonusHurt = GameHelper::GetWearEquipAttr(GameHelper::kEquipCritDam);
  Lianji = GameHelper::GetWearEquipAttr(GameHelper::kEquipContinuous);
  _skillConf = &GameDataMgr::Require<SkillLevelCfg>(weapon.SkillID);
  // Starts fully charged, so the first tap can fire. A LaunchInterval of 3 with an AttackSpeed of
  // 0.5 gives 3 / 1.5 = 2 seconds.
  _timePass = _attackNeedTime = _skillConf->LaunchInterval / (AttackSpeed + 1);
  UpdateAttackProcess();
  SetIdle();
}

void ItemDaifu::InitAnimationAndBulletPosition() {
  _bulletPosition = kMuzzle;
  const EquipLook::Weapon* look = EquipLook::WeaponOfKind(_weaponType);
  // A kind without a look keeps its skin and animation, but the muzzle is already set.
  if (!look) return;
  _attackAni = look->animation;
  _skeleton->SetSkin(look->skin);
}

void ItemDaifu::SetIdle() { _skeleton->Play("idle", true); }

void ItemDaifu::UpdateAttackProcess() {
  // A needed time of 0 fails the test and shows a full bar, so nothing is divided by 0.
  m_imgFill->fillAmount = _timePass < _attackNeedTime ? _timePass / _attackNeedTime : 1;
}

void ItemDaifu::Update(float deltaTime) {
  UpdateAttackProcess();
  // Held during an attack, so the new charge starts from 0 when the animation is over.
  if (!_attacking && _timePass < _attackNeedTime) _timePass += deltaTime;
}

void ItemDaifu::OnBattleClick() {
  if (_timePass >= _attackNeedTime) DoAttack();
}

void ItemDaifu::DoAttack() {
  if (!_skillConf || !Logic || Logic->End) return;
  const Ref<ItemZombie> target = Logic->GetZombieInAttackDistanceOfDaifu();
  // Leaves before the charge is spent, so a tap without a target costs nothing.
  if (!target) return;
  _skeleton->Play(_attackAni, false)
      .OnEvent([this, target](const std::string& /*name*/) { Shoot(target); })
      .OnComplete([this] { OnAttackComplete(); });
  _attacking = true;
  _timePass = 0;
  HitBurn = _skillConf->HitBurn;
  SoundHelper::PlayNamed(_skillConf->BulletSound);
}

void ItemDaifu::Shoot(Ref<ItemZombie> target) {
  // The battle can end between the start of the animation and its event.
  if (Logic->End) return;
  const bool gun = _skillConf->AttackType == AttackKind::kBullet;
  const Ref<ItemBullet> bullet =
      ItemBullet::Create(*Logic, *this, *_skillConf, gun ? _bulletPosition : Vec2(0));
  // Must come before the launch below, since these ways of flying need a target.
  bullet->Target = target;
  if (gun) {
    bullet->FlyAtTarget();
  } else if (_skillConf->AttackType == AttackKind::kArea) {
    bullet->Erupt();
  } else {
    bullet->DoThrow2Target();
  }
}

void ItemDaifu::OnAttackComplete() {
  SetIdle();
  _attacking = false;
  if (!CheckLianji()) return;
  ShowLianji();
  DoAttack();
}

// With Lianji at 0.25, a draw below 25 wins.
bool ItemDaifu::CheckLianji() const { return static_cast<float>(MiscHelper::RandomInt(100)) < Lianji * 100; }

void ItemDaifu::ShowLianji() {
  // Saved once, as a later combo could begin while the mark is still risen and would take that
  // place for its home.
  if (_originalPos == Vec2(0)) _originalPos = m_goHit->localPosition();
  m_goHit->SetActive(true);
  Tweens::LocalMove(m_goHit, kComboRise, kComboSeconds).SetRelative().OnComplete([this] {
    m_goHit->SetLocalPosition(_originalPos);
    m_goHit->SetActive(false);
  });
}

}  // namespace Assets::Interface::item
