/*
 * Joins two maps: dot object to owner class and parameter, filled and emptied by events, and owner
 * class to checker, filled once. A timer walks the dots, asks the owner's checker about each and
 * switches the object on or off. Init must run before any dot registers, since it adds the
 * listeners.
 */
#include "game/core/red_dots/hot_mgr.h"

#include "engine/scene/timer.h"
#include "game/core/data/lookup.h"
#include "game/core/game_event_id.h"
#include "game/core/red_dots/checkers.h"
#include "game/core/screens.h"

namespace Assets::mgr {
namespace {

constexpr double kCheckInterval = 0.1;

}  // namespace

void HotMgr::Init() {
  RegisterAllHotChecks();
  RegisterAllHotEvent();
  Timer::Every(this, kCheckInterval, [this] { CheckAllHot(); });
}

void HotMgr::RegisterAllHotChecks() {
  // Each key must be the same type that the dots pass as their owner, or Holds finds no checker
  // for them.
  _checks[TypeHandle::Of<UIHome>()] = std::make_unique<checker::HomeHotChecker>();
  _checks[TypeHandle::Of<UIPlantLevelUP>()] = std::make_unique<checker::PlantLevelUpChecker>();
  _checks[TypeHandle::Of<ItemShowPlant>()] = std::make_unique<checker::ItemShowPlantChecker>();
  _checks[TypeHandle::Of<UIPlantLottery>()] = std::make_unique<checker::PlantLotteryChecker>();
}

void HotMgr::RegisterAllHotEvent() {
  GameEvent::AddEventListener(GameEventId::HotPointRegister, {this, &HotMgr::OnHotPointRegister});
  GameEvent::AddEventListener(GameEventId::HotPointUnRegister, {this, &HotMgr::OnHotPointUnRegister});
}

void HotMgr::OnHotPointRegister(Ref<GameObject> go, TypeHandle owner, std::pair<int, int> typeAndParam) {
  const auto [type, param] = typeAndParam;
  // The event's int becomes argument 0, which a rule reads back with GetArgs<int>(0).
  _hotRegisters.insert_or_assign(
      go, Registration{owner, HotParam::Create().Type(type).Args(Arguments::Of(param))});
}

void HotMgr::OnHotPointUnRegister(Ref<GameObject> go) { _hotRegisters.erase(go); }

void HotMgr::CheckAllHot() {
  // Refs that test false are dropped first, because the loop below dereferences every key that is
  // left.
  std::erase_if(_hotRegisters, [](const auto& entry) { return !entry.first; });
  for (const auto& [dot, registration] : _hotRegisters) dot->SetActive(Holds(registration));
}

bool HotMgr::Holds(const Registration& registration) const {
  const auto* checker = FindIn(_checks, registration.owner);
  return checker && (*checker)->CheckHot(registration.param);
}

}  // namespace Assets::mgr
