// The player's hero, who stands left of the cells, charges up, and fires the worn weapon on a tap. The hero
// is none of the battle's units, and never a target. Add the component, call Init, and set Logic.
#pragma once

#include "game/battle/units/battle_actor.h"

struct EquipModel;

namespace Assets::Interface::item {

class ItemDaifu : public BattleActor {
 public:
  // Fails unless a weapon is worn.
  void Init();
  void OnBattleClick();
  void OnBattleEnd() { Destroy(gameObject()); }
  // Needs no charge, only a target.
  void DoAttack();
  bool CheckLianji() const;
  void Update(float deltaTime) override;

  bool IsPlant() const override { return false; }
  bool IsDaifu() const override { return true; }
  Ref<SkeletonView> GetSkeleton() const override { return _skeleton; }

  Ref<BattleLogic> Logic;
  float AttackSpeed = 0;
  float Lianji = 0;  // The chance of a combo, from 0 to 1.

 protected:
  void ScriptGenerator() override;
  void Enabled() override;
  void Disabled() override;

 private:
  void InitAnimationAndBulletPosition();
  void SetIdle();
  void UpdateAttackProcess();
  void Shoot(Ref<ItemZombie> target);
  void OnAttackComplete();
  void ShowLianji();

  Ref<SkeletonView> _skeleton;
  const EquipModel* _model = nullptr;
  const SkillLevelCfg* _skillConf = nullptr;  // The weapon's. The base's stays empty.
  int _weaponType = 0;
  std::string _attackAni;
  Vec2 _bulletPosition{0};
  bool _attacking = false;
  float _attackNeedTime = 0;
  float _timePass = 0;  // The charge gathered.
  Vec2 _originalPos{0};

  Ref<Image> m_imgFill;
  Ref<GameObject> m_goHit;
};

}  // namespace Assets::Interface::item
