#include "game/core/models/game_mgr.h"

#include "engine/scene/timer.h"
#include "game/core/controllers/battle_ctrl.h"
#include "game/core/controllers/dungeon_ctrl.h"
#include "game/core/controllers/equip_ctrl.h"
#include "game/core/controllers/plant_ctrl.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/controllers/role_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/ad_helper.h"
#include "game/core/helpers/unix_time.h"
#include "game/core/models/local_data_helper.h"

namespace {

constexpr double kForever = 1e13;

template <class Model>
void RegisterModel(std::optional<Model>& slot) {
  slot = LocalDataHelper::GetModel<Model>().value_or(Model());
}

// Comparing with a copy costs far less than writing the JSON to compare that.
template <class Model>
void SaveIfChanged(std::optional<Model>& saved) {
  const Model& model = ModelOf<Model>();
  if (model == saved) return;
  LocalDataHelper::PutModel(model);
  saved = model;
}

}  // namespace

void GameMgr::Init() {
  RegisterAllModel();
  InitAllCtrl();
  Timer::After(this, kForever, [] {}).OnUpdate([this](float elapsed) { OnUpdate(elapsed); });
  GameEvent::AddEventListener(GameEventId::AllConfigLoadOk, {this, &GameMgr::OnAllConfigLoadOk});
  RegisterSecondUpdate(&GameMgr::OnSecondUpdate);
  BeginDay();
}

void GameMgr::DailyReset() {
  std::apply([](auto&... model) { (model.value().DailyReset(), ...); }, _modelMap);
}

void GameMgr::OnUpdate(float elapsed) {
  std::apply([](auto&... saved) { (SaveIfChanged(saved), ...); }, _initMap);
  const bool newSecond = static_cast<int>(elapsed) != static_cast<int>(_timerPassBuy);
  _timerPassBuy = elapsed;
  if (!newSecond) return;
  // A copy, since an action may change the list.
  for (const SecondAction action : std::vector(SecondUpdateAction)) action();
}

void GameMgr::RegisterSecondUpdate(SecondAction action) {
  if (action && !Contains(SecondUpdateAction, action)) SecondUpdateAction.push_back(action);
}

void GameMgr::UnRegisterSecondUpdate(SecondAction action) { std::erase(SecondUpdateAction, action); }

void GameMgr::RegisterAllModel() {
  std::apply([](auto&... model) { (RegisterModel(model), ...); }, _modelMap);
  std::apply([]<class... Models>(std::optional<Models>&... saved) { ((saved = ModelOf<Models>()), ...); },
             _initMap);
}

void GameMgr::InitAllCtrl() {
  RoleCtrl::Instance().Init();
  PropsCtrl::Instance().Init();
  PlantCtrl::Instance().Init();
  BattleCtrl::Instance().Init();
  EquipCtrl::Instance().Init();
  DungeonCtrl::Instance().Init();
}

void GameMgr::BeginDay() {
  const int64_t now = MiscHelper::GetCurrentSecond();
  _lastSecondOfStartDay = MiscHelper::LastSecondOfDay(now);
  if (MiscHelper::IsSameDay(now, ModelOf<RoleModel>().LogoutTime)) return;
  DailyReset();
  // Saved with the reset, or a run that ends within a second would earn the same day another.
  StampLogoutTime();
}

// Only a start resets, so a stamp in a day that has had no start would cost the player that day's reset.
void GameMgr::StampLogoutTime() const {
  ModelOf<RoleModel>().LogoutTime = std::min(MiscHelper::GetCurrentSecond(), _lastSecondOfStartDay);
}

void GameMgr::OnSecondUpdate() {
  AdHelper::InterAdTime() += 1;
  Instance().StampLogoutTime();
}
