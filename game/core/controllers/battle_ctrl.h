// Starts a battle and keeps its account of sun and placements.
#pragma once

#include "client/singletons/singleton.h"
#include "game/core/config/unit_rows.h"
#include "game/core/models/battle_model.h"
#include "game/core/models/dungeon_model.h"
#include "game/core/namespaces.h"

namespace Assets::mgr::ctrl {

class BattleCtrl : public Singleton<BattleCtrl> {
 public:
  void Init();

  // A level beyond the frontier is refused with a tip.
  void RequestStartBattle(int dungeonId);
  // Pays for a placed plant. The caller has checked that the sun is enough.
  void RequestAddUsePlant(const HeroCfg& conf);
  void RequestAddSuperPlant();
  void RequestEndBattle() { _battleModel->Clear(); }

 private:
  BattleModel* _battleModel = nullptr;
  DungeonModel* _dungeonModel = nullptr;
};

}  // namespace Assets::mgr::ctrl
