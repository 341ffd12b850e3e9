// The seven-day sign-in and the level pass, each with extra rewards that are paid in videos.
#pragma once

#include "client/singletons/singleton.h"
#include "engine/scene/task.h"
#include "game/core/data/item_pair.h"
#include "game/core/models/role_model.h"
#include "game/core/namespaces.h"

namespace Assets::mgr::ctrl {

class RoleCtrl : public Singleton<RoleCtrl> {
 public:
  void Init();

  void RequestSign();
  // One video has been watched for that day's extra reward; days count from 0.
  void RequestSignAgain(int selectIndex);
  void RequestGainPassReward(int id);
  // One video has been watched for a collected row's extra reward.
  void RequestAgainPassReward(int id);

  // Shows each reward once the popup before it is closed. It grants nothing.
  Task<> BeginShowMultiAward(ItemList rewards);

 private:
  void Grant(ItemPair reward);

  RoleModel* _model = nullptr;
};

}  // namespace Assets::mgr::ctrl
