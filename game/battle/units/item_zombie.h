// A zombie: it walks left along the zombie line and strikes the plants that it reaches. Some summon others,
// and one whose shield breaks changes form.
#pragma once

#include "engine/animation/state_machine.h"
#include "engine/animation/tween.h"
#include "game/battle/units/battle_actor.h"

enum class ZombieStatus { Init, Move, Attack, Call, Change };

class ItemZombie final : public BattleActor {
 public:
  void Refresh(const MonsterCfg& conf);
  int GetMonsterId() const { return _conf->id; }
  // One of the balls that the last boss sends. It only rolls and bursts.
  bool IsSkillBall() const { return BallNumber(_conf->id) > 0; }
  std::optional<ZombieStatus> status() const { return _stateMachine.state(); }

  void BeSwallow(const ItemPlant& itemPlant);
  // For a moment: flames, or else sparks.
  void ShowAuraMark(bool fire);
  void ShowBulletEffect();
  void Update(float deltaTime) override;

  bool IsPlant() const override { return false; }
  Ref<SkeletonView> GetSkeleton() const override { return m_skeleton; }
  float GetWidth() const override { return m_skeleton->object().size().x; }
  float GetHeight() const override { return m_skeleton->object().size().y; }
  int GetHabitusType() const override { return _conf->HabitusType; }
  void RepelDistance(int repelDistance, int speed) override;

  // While it is set, the zombie's time stands still.
  bool IsInTornado = false;

 protected:
  void ScriptGenerator() override;
  void Enabled() override;
  void InitAttribute() override;
  void DoMoveAction(float deltaTime) override;
  void DoAttackAnimation() override;
  void DoContinueBattle() override { RefreshFrozen(); }
  void ChangeStatus2Dizzy(bool dizzy) override;
  void TriggerShieldBrokenAction() override;
  std::string GetDieEffect() const override;
  void OnDied() override;

 private:
  void Init_Enter() { LoadMonsterSkeleton(); }
  void Move_Enter();
  void Move_Update();
  void Attack_Enter() { _striking = true; }
  void Attack_Update();
  void Change_Enter();
  // From a call or a change, back to walking or striking.
  void Resume();

  Task<> LoadMonsterSkeleton();
  void FitBody();
  void FitMarks();
  // Frost slows its legs with its walk, or its feet would slide.
  void RefreshPace();
  // It has a figure that walks and strikes.
  bool IsAnimated() const;
  void PlayAttack();
  // What it plays while it walks or strikes, or a ball's roll.
  void PlayOwnAnimation();
  // A stun or a knock-back holds the figure still.
  void RefreshFrozen();
  // From 1, or 0 for a zombie that is no ball.
  static int BallNumber(int monsterId);
  void InitChangeAttribute();

  // Summoning (zombie_summons.cpp).
  void StartCallTimer();
  bool IsFreeToCall() const;
  void DoCallZombie();
  std::string CallAnimation() const;
  void Call_Enter();
  void CallPhdSkill();
  void CallLitterMonster();

  const MonsterCfg* _conf = nullptr;
  StateMachine<ZombieStatus> _stateMachine;
  bool _striking = false;  // It was in Attack, not in Move, when last in either.
  Ref<ItemPlant> _target;
  Tween _knockBack;
  Timer _callTimer;
  bool _callDue = false;  // The timer has fired, but the zombie has not been free to call yet.
  int _callMonsterId = 0;

  Ref<SkeletonView> m_skeleton;
  Ref<GameObject> m_goBullet;
  Ref<SkeletonView> m_skeletonBullet;
};
