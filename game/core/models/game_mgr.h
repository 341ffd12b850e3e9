// Owns the player's models for the whole run. It loads them, resets them on a new day, and in every frame
// writes those that have changed, all in one go, so that a price is saved together with what it bought.
#pragma once

#include <optional>
#include <tuple>

#include "client/singletons/singleton.h"
#include "game/core/models/battle_model.h"
#include "game/core/models/dungeon_model.h"
#include "game/core/models/equip_model.h"
#include "game/core/models/plant_model.h"
#include "game/core/models/props_model.h"
#include "game/core/models/role_model.h"

class GameMgr : public Singleton<GameMgr> {
 public:
  using SecondAction = void (*)();

  // Null before Init, and the same for the rest of the run after it.
  template <class Model>
  static Model* GetModel() {
    auto& model = std::get<std::optional<Model>>(Instance()._modelMap);
    return model ? &*model : nullptr;
  }

  // Once, when the tables have arrived. A stored model that cannot be read is a failure, and then nothing is
  // ever written.
  void Init();
  void DailyReset();
  // Every frame; `elapsed` is the game time since Init.
  void OnUpdate(float elapsed);

  // An action runs at each whole second of game time. Registering it twice changes nothing.
  void RegisterSecondUpdate(SecondAction action);
  void UnRegisterSecondUpdate(SecondAction action);

 private:
  template <class... Models>
  using Slots = std::tuple<std::optional<Models>...>;

  void RegisterAllModel();
  static void InitAllCtrl();
  void BeginDay();
  void StampLogoutTime() const;
  static void OnSecondUpdate();
  void OnAllConfigLoadOk() {}

  Slots<PropsModel, RoleModel, EquipModel, BattleModel, PlantModel, DungeonModel> _modelMap;
  // The saved models as they were loaded or last written.
  Slots<PropsModel, RoleModel, EquipModel, PlantModel, DungeonModel> _initMap;
  std::vector<SecondAction> SecondUpdateAction;
  float _timerPassBuy = 0;
  int64_t _lastSecondOfStartDay = 0;
};

// A model of the running game: fails before GameMgr::Init.
template <class Model>
Model& ModelOf() {
  auto* model = GameMgr::GetModel<Model>();
  if (!model) [[unlikely]] {
    Fail("{} has not been loaded", Model::kName);
  }
  return *model;
}
