// A fight on the real battle screen between plants and zombies of one's own choosing. No wave comes and no
// popup stops it.
#pragma once

#include "engine/assets/package.h"
#include "game/battle/battle_logic.h"
#include "game/battle/units/item_plant.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/controllers/battle_ctrl.h"
#include "game/core/game_event_id.h"
#include "tools/playtest/driver.h"

class StagedBattle {
 public:
  // From the home screen, with the tutorial done.
  explicit StagedBattle(Driver& driver) {
    BattleCtrl::Instance().RequestStartBattle(GameConst::InitDungeonId);
    driver.Wait(1);
    driver.Tap("UICombat/zombieUI/m_btnStart");
    driver.Wait(0.5);
    _logic = Driver::Find("UICombat/battle/node/m_goCombat")->GetComponent<BattleLogic>();
  }

  // Sweeps the lane, and starts afresh with these plants from the left.
  void Plant(const std::vector<int>& plantIds) {
    // The screen puts away the coins, which would fly from zombies that are gone.
    GameEvent::Send(GameEventId::BattleWinOrLose);
    _logic->Clear();
    for (const auto& [cell, plant] : std::exchange(_plants, {})) Destroy(plant->gameObject());
    for (const auto& bullet : _logic->BulletLayer->children()) Destroy(Ref<GameObject>(bullet.get()));
    const Ref<GameObject> cells = _logic->object().Child("plantLayer/m_gListPlantBox");
    for (const int id : plantIds) {
      const int cell = static_cast<int>(_plants.size());
      _plants[cell] =
          SceneUtil::CreateGameObject(_logic->PlantPrefab, cells->GetChild(cell))->GetComponent<ItemPlant>();
      _plants[cell]->Refresh(GameDataMgr::Require<HeroCfg>(id), 1);
    }
    _logic->Init(_plants, _noWaves, _logic->BulletLayer);
    _logic->ShowRepel = true;
    _logic->StartFight();
  }

  Ref<ItemZombie> Spawn(int monsterId, float x) {
    const Ref<ItemZombie> zombie = _logic->CreateZombie(monsterId, {x, 0});
    _logic->AddMonsterIntoBattle(zombie);
    return zombie;
  }

  BattleLogic& logic() const { return *_logic; }

 private:
  LevelCfg _noWaves;
  PlantMap _plants;
  Ref<BattleLogic> _logic;
};
