// A plant, as a child of its cell. Until it is placed, it is the copy that a card's drag carries.
#pragma once

#include "game/battle/units/battle_actor.h"

namespace Assets::Interface::item {

class ItemPlant : public BattleActor {
 public:
  // Makes it a living plant of this kind. Level 0 counts as 1.
  void Refresh(const HeroCfg& conf, int level);
  // A merge. The attributes follow when the battle starts.
  void Change2TargetHero(int targetId);
  // Shows the selection mark if `item` is this plant, else hides it.
  void SelectHero(Ref<ItemPlant> item);

  // Both fail before the first Refresh.
  int GetHeroId() const { return GetHeroConf().id; }
  const HeroCfg& GetHeroConf() const;
  bool IsPassAddHurt() const;

  void OnPlantShootClick();
  void Update(float deltaTime) override;

  bool IsPlant() const override { return true; }
  Ref<SkeletonView> GetSkeleton() const override { return m_skeletonPlant; }
  // Those of its cell.
  float GetWidth() const override { return object().parent()->size().x; }
  float GetHeight() const override { return object().parent()->size().y; }
  int GetHarmType() const override;
  float GetInBornAddAttribute(InBornType type) const override;
  void DoDamage() override { ShowBeHitEffect(); }

  int Level = 0;

 protected:
  void ScriptGenerator() override;
  void Enabled() override;
  void InitAttribute() override;
  void ResetSkillToBase() override;
  void DoAttackAnimation() override;
  void DoStopBattle() override { _selfRageAttackTimer.Pause(); }
  void DoContinueBattle() override { _selfRageAttackTimer.Resume(); }
  void UpdateUnMatchSkinByHp() override;
  void OnDied() override;
  void AfterDie() override { _selfRageAttackTimer.Cancel(); }
  void DoDeathCallAction() override;
  Task<> ResetSkeleton() override { return LoadHeroSkeleton(); }

 private:
  const HeroLevel& LevelRow() const;
  void AddTalents();
  void InitThresholds();
  void InitManualFire();
  void InitAura();
  void InitPriSkill();
  Task<> LoadHeroSkeleton();
  Task<> PlaySyncLightEffect();

  // Fighting (plant_attacks.cpp).
  bool IsReady() const;
  void WaitForTap();
  void EndWaitForTap();
  void OnAttackEvent(const std::string& name);
  Ref<ItemBullet> MakeBullet(const SkillLevelCfg& skill, Vec2 muzzle = Vec2(0));
  Ref<ItemBullet> MakeZoomedBullet(const SkillLevelCfg& skill, Vec2 muzzle = Vec2(0));
  void Hit(const ZombieList& zombies, const SkillLevelCfg& skill);
  void DoBulletAction();
  void FireBurst(const SkillLevelCfg& skill, Vec2 muzzle);
  void HitAllInFront(const SkillLevelCfg& skill);
  void DoImpactAction();
  void DoThrowDamage();
  void DoScopeDamage();
  void DoMeleeDamage();
  void UpdateTrump(float deltaTime);
  void ExecuteSelfRageAttack();

  const HeroCfg* _conf = nullptr;
  // The kind whose figure shows. It attacks only while that is its own.
  const HeroCfg* _shownConf = nullptr;
  Ref<BattleActor> _target;
  Vec2 _originalScale{1};
  std::map<InBornType, float> _inBornAttrs;
  std::map<int, void (ItemPlant::*)()> _attackAction;

  bool _shoot = false;   // A tap that has not been answered yet.
  float _shootTime = 0;  // How long it had been ready when it fired.
  Timer _waitTimer;
  Timer _createBulletTimer;
  int _burstLeft = 0;
  Timer _selfRageAttackTimer;
  // Seconds since each unit in the trap was last hit.
  std::map<Ref<BattleActor>, float> _trapTimeMap;
  ActorList _trapped;  // Only room to work in, kept so that a frame allocates nothing.

  Ref<SkeletonView> m_skeletonPlant;
  Ref<GameObject> m_goChoose;
  Ref<Image> m_imgReady;
};

}  // namespace Assets::Interface::item
