// Puts on a unit what a hit carries besides its damage: frost, burn, knock-back, stun and freeze.
#pragma once

#include <map>
#include <string_view>

#include "client/singletons/singleton.h"
#include "game/battle/lane.h"

struct SkillLevelCfg;

class BattleEffectMgr : public Singleton<BattleEffectMgr> {
 public:
  BattleEffectMgr();

  // Does nothing to a dead target.
  void ProcessDamageOver(BattleActor& src, BattleActor& target, const SkillLevelCfg& conf) const;

 private:
  using Handler = void(BattleActor& src, BattleActor& target, const SkillLevelCfg& conf);

  static Handler OnFrostEffect;
  static Handler OnBurnEffect;
  static Handler OnRepelDistanceEffect;
  static Handler OnProbabilityStunEffect;
  static Handler OnProbabilityFreezeEffect;

  std::map<std::string_view, Handler*> _effectMap;
};
