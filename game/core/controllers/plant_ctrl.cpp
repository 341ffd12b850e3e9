/*
 * Raises plant levels and activates talents in PlantModel, paying through PropsCtrl and then
 * sending an event. Upgrades and activations test their conditions before the first change to the
 * model. PropsCtrl in turn calls RequestAddHero when a plant item arrives, so the two controllers
 * depend on each other.
 */
#include "game/core/controllers/plant_ctrl.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/plants.h"

namespace Assets::mgr::ctrl {
namespace {

constexpr int kFirstTalent = 1;

}  // namespace

void PlantCtrl::Init() { _model = &ModelOf<PlantModel>(); }

// Here and below the goods go before the payment, whose event runs listeners that might fail.
void PlantCtrl::RequestUpgrade(int plantId) {
  PropsCtrl& props = PropsCtrl::Instance();
  const ItemList price = GameHelper::GetPlantUpNeed(plantId);
  // An empty price means that there is nothing to buy. It needs its own test because
  // CheckItemEnough accepts an empty list.
  if (price.empty() || !props.CheckItemEnough(price)) return;
  ++_model->PlantLevel[plantId];
  for (const ItemPair part : price) props.RequestReduceItem(part);
  GameEvent::Send(GameEventId::PlantUpSuccess);
}

void PlantCtrl::RequestActiveInBornItem(int id) {
  const auto* row = GameDataMgr::GetDataById<NewInbornCfg>(id);
  if (!row || _model->IsInBornActive(id)) return;
  // Talent 1 has none before it; talent 5 is refused until 4 is active.
  if (id != kFirstTalent && !_model->IsInBornActive(id - 1)) return;
  _model->ActiveInBornList.push_back(id);
  PropsCtrl::Instance().RequestReduceItem(ItemPair::From(row->ActivationConsume));
  GameEvent::Send(GameEventId::InBornActive, id);
}

void PlantCtrl::RequestActiveLevelAttrs(int id) {
  const auto* row = GameDataMgr::GetDataById<InbornMultipleCfg>(id);
  if (!row || _model->IsLevelAttrActive(id)) return;
  _model->ActiveLevelAttr.push_back(id);
  PropsCtrl::Instance().RequestReduceItem(ItemPair::From(row->ActivationConsume));
  GameEvent::Send(GameEventId::LevelAttrActive, id);
}

// Sets the level instead of raising it, so a plant at level 6 would fall back to 1. Call it only
// for a plant that is not yet owned.
void PlantCtrl::RequestAddHero(int id) { _model->PlantLevel[GameDataMgr::Require<ItemCfg>(id).HeroID] = 1; }

}  // namespace Assets::mgr::ctrl
