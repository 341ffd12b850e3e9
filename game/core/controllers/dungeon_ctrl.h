// Records won levels, their stars and the collecting of their rewards.
#pragma once

#include "client/singletons/singleton.h"
#include "game/core/models/dungeon_model.h"
#include "game/core/namespaces.h"

namespace Assets::mgr::ctrl {

class DungeonCtrl : public Singleton<DungeonCtrl> {
 public:
  void Init();

  // A win of the frontier level opens the next; every win announces the frontier, then the level's stars. A
  // star once earned is never lost.
  void RequestUpdateDungeonStar(int id, const IntList& stars);
  bool IsFirstGainReward(int levelId) const;
  void RequestAddGainRewardCount(int levelId) { ++_dungeonModel->RewardCount[levelId]; }

 private:
  DungeonModel* _dungeonModel = nullptr;
};

}  // namespace Assets::mgr::ctrl
