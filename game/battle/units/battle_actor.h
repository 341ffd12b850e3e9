// Base of the plants, the zombies and the hero: their attributes, cool-downs and lasting effects, and
// what a hit does to them.
#pragma once

#include <string>

#include "engine/scene/timer.h"
#include "engine/ui/skeleton_view.h"
#include "game/battle/lane.h"
#include "game/battle/rules/battle_buff.h"
#include "game/core/config/unit_rows.h"
#include "game/widgets/item_base.h"

class BattleActor : public ItemBase {
 public:
  // Taking part (battle_actor.cpp).

  // Does nothing for a unit that is running.
  void StartBattle(Ref<BattleLogic> logic);
  void StopBattle();
  void ContinueBattle();
  void Clear() { _rebornTimer.Cancel(); }

  // In its parent: for a zombie that is its place on the lane, for a plant its offset in the cell.
  float ownX() const { return object().localPosition().x; }
  // A plant's place on the lane.
  float cellX() const { return object().parent()->localPosition().x; }

  virtual bool IsPlant() const = 0;
  virtual bool IsDaifu() const { return false; }
  virtual Ref<SkeletonView> GetSkeleton() const = 0;
  virtual float GetWidth() const { return 0; }
  virtual float GetHeight() const { return 0; }
  // Body size 1 to 3, or 0 for none.
  virtual int GetHabitusType() const { return 0; }
  virtual int GetHarmType() const { return 1; }
  virtual float GetInBornAddAttribute(InBornType /*type*/) const { return 0; }
  virtual void RepelDistance(int /*repelDistance*/, int /*speed*/) {}
  virtual void DoDamage() {}

  // Skills.

  // Null until the unit has its attributes.
  const SkillLevelCfg* GetSkillConf() const { return _skillConf; }
  // The same, but it fails until then.
  const SkillLevelCfg& baseSkill() const;
  const SkillLevelCfg* GetCurrentActionSkill() const;
  // Starts an attack if one is due and has a target.
  void BeginAttack();
  void ResetAttackRemainTime() { RestartCoolDowns(_currentCstSkill); }
  bool IsMelee() const;
  bool IsNotBeTarget() const;
  bool IsImmunityDizzy() const { return baseSkill().ImmunityDizzy; }
  bool IsMustHit() const;

  // Lasting effects. A pointer to one holds until the list changes.

  void AddBuff(const BattleBuff& buff);
  // `buff` is one of BuffList.
  void RemoveBuff(const BattleBuff& buff);
  BattleBuff* GetBuffByType(BuffType type);
  BattleBuff* GetBuffByTypeWithSrc(BuffType type, Ref<BattleActor> src);
  bool HasBuff(BuffType type) const;
  void AddBuffShowEffect(BuffType type) { ShowBuffMark(type, true); }
  void RemoveBuffShowEffect(BuffType type) { ShowBuffMark(type, false); }
  bool IsDizzy() const { return HasBuff(BuffType::Dizzy) || HasBuff(BuffType::Freeze); }
  bool IsWudi() const { return HasBuff(BuffType::Widi); }
  // In percent.
  float GetReduceMoveSpeed() const { return SumOfFrost(&BattleBuff::Param1); }
  float GetReduceAttackSpeed() const { return SumOfFrost(&BattleBuff::Param2); }
  float GetAddMoveSpeed() const { return _Change ? _ChangeAddMoveSpeed : 0; }
  float GetAddAttackSpeed() const { return _Change ? _ChangeAddAttackSpeed : 0; }

  // Being hit (damage.cpp). Nothing of this touches a dead unit.

  // `time` is how long the shot was charged.
  void BeAttacked(BattleActor& src, const SkillLevelCfg& skill, float time);
  void BeAttacked(ItemDaifu& src, const SkillLevelCfg& skill);
  // `src`, which may be empty, is credited with a kill.
  void LoseHp(float hp, Ref<BattleActor> src = {}, bool ignoreShield = false, bool showHit = true);
  void LoseShield(float value);

  // Both roll.
  bool CheckDodge(const SkillLevelCfg& conf) const;
  bool CheckBonus(const SkillLevelCfg& conf) const;
  // The two chances are in thousandths.
  float GetAddDodge() const;
  float GetAddBonus() const { return GetInBornAddAttribute(InBornType::Bonus); }
  float GetAddBonusHurt() const { return GetInBornAddAttribute(InBornType::BonusHurt) / 100; }

  // A hit by `src` on this unit before any critical, and its terms.
  float CalculateHurt(const BattleActor& src, const SkillLevelCfg& skill) const;
  float GetRaceAddAttack(const BattleActor& src, const SkillLevelCfg& skill) const;
  float GetEnemyDeadAddAttack(const BattleActor& src, const SkillLevelCfg& skill) const;
  float GetTeamDeadAddAttack(const BattleActor& src, const SkillLevelCfg& skill) const;
  float GetPassTreeAddAttack(const BattleActor& src, const SkillLevelCfg& skill) const;
  // The strongest burn that the plants between `src` and this unit lend to a shot.
  std::string GetPassTreeHitBurn(const BattleActor& src, const SkillLevelCfg& skill) const;
  // What this unit lends to the shots that pass it.
  int GetPassAddAttack() const;
  const std::string& GetPassTreeHitBurn() const { return baseSkill().CartridgeAddBurn; }

  // Dying (death.cpp).

  void Die(Ref<BattleActor> src);
  void KillEnemy();

  int Id = 0;
  bool IsDead = false;
  bool DeathCall = false;  // It is what another plant left behind.
  float MaxHp = 0;
  float CurrentHp = 0;
  float CurrentShield = 0;
  float Attack = 0;
  float Bonus = 0;      // The chance of a critical hit, from 0 to 1.
  float BonusHurt = 0;  // Its multiplier.
  float Dodge = 0;      // From 0 to 1.
  int AttackDistance = 0;
  int Speed = 0;
  float ExistTime = 0;
  std::string HitBurn = "NULL";  // The burn that its present hit carries.
  std::vector<BattleBuff> BuffList;

 protected:
  // A subclass runs this from its Update.
  void UpdateBattle(float deltaTime);
  // Shows the figure `model` in the unit's view. False when a later call has overtaken this one, or when
  // there is no such figure, which is logged.
  Task<bool> LoadFigure(std::string model);
  void ShowMark(std::string_view child, bool shown);
  void ShowBeHitEffect();
  void PlayMoneyAnimation();
  // Ends the attack that was running, and every effect with its mark.
  void MarkDead();

  virtual void InitAttribute() {}
  void InitAttackDistance() {}
  virtual void DoMoveAction(float /*deltaTime*/) {}
  // Ends, then or later, by emptying _currentCstSkill.
  virtual void DoAttackAnimation() {}
  virtual void ResetSkillToBase() {}
  virtual void DoStopBattle() {}
  virtual void DoContinueBattle() {}
  virtual void ChangeStatus2Dizzy(bool /*dizzy*/) {}
  virtual void TriggerShieldBrokenAction() {}
  virtual void UpdateUnMatchSkinByHp() {}
  // Empty for the usual animation.
  virtual std::string GetDieEffect() const { return {}; }
  // At the moment of death; AfterDie comes when the animation is over.
  virtual void OnDied() {}
  virtual void AfterDie() {}
  virtual void DoDeathCallAction() {}
  virtual Task<> ResetSkeleton() { return {}; }

  Ref<BattleLogic> _battleLogic;
  bool _startBattle = false;
  bool _repeling = false;

  const SkillLevelCfg* _skillConf = nullptr;
  const SkillLevelCfg* _skillConfPri = nullptr;
  const SkillLevelCfg* _currentCstSkill = nullptr;  // While it is set, no other attack starts.
  float _attackRemain = 0;
  float _attackRemainPri = 0;
  float _overloadTime = 0;  // Seconds of digestion left.
  // Percent of the hit points, to the seconds of invincibility for falling across it.
  std::map<int, float> _wudiHpRate;

  // A zombie that has lost its shield, and what it gained by that.
  bool _Change = false;
  int _ChangeAddMoveSpeed = 0;    // Percent.
  int _ChangeAddAttackSpeed = 0;  // Percent.
  int _ChangeAddAttackDodge = 0;  // Thousandths.

 private:
  void UpdateBuff(float deltaTime);
  void TickBuff(BattleBuff& buff);
  void ShowBuffMark(BuffType type, bool shown);
  float SumOfFrost(float BattleBuff::*param) const;
  const SkillLevelCfg* ChooseDueSkill() const;
  void RestartCoolDowns(const SkillLevelCfg* used);

  bool TryDodge(const SkillLevelCfg& skill);
  void ShowDodge();
  float RollDamage(const BattleActor& src, const SkillLevelCfg& skill, float time) const;
  float GetDeadAddAttack(const BattleActor& src, std::string_view column, bool enemy) const;
  PlantList PlantsOnPath(const BattleActor& src) const;
  void CheckLoseHpWudiBuff(float rateBefore, float rateAfter);
  Task<> ShowDeadAnimation(Ref<BattleActor> src);
  Task<> ShowPlantDeath(Ref<BattleActor> src);
  Task<> ShowZombieDeath();
  void DoBoomHurt(Ref<BattleActor> src);
  void DeathCallCheck();
  Task<> BeReborn();

  bool _showHit = false;
  int _figureLoads = 0;
  Task<> _death;
  Timer _rebornTimer;
};
