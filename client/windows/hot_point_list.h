// How screens and rows tell the game's red-dot manager of their dots.
#pragma once

#include <utility>

#include "client/events/game_event.h"
#include "engine/scene/game_object.h"

namespace HotPointEvents {

// Carries the dot (Ref<GameObject>), its owner's class (TypeHandle) and its kind and parameter
// (std::pair<int, int>).
inline const int kRegister = StringId::StringToHash("HotMgr.HotPointRegister");
// Carries the dot.
inline const int kUnRegister = StringId::StringToHash("HotMgr.HotPointUnRegister");

}  // namespace HotPointEvents

// The dots that one screen or row has registered.
class HotPointList {
 public:
  void Register(Ref<GameObject> hotObj, TypeHandle owner, int hotType, int param) {
    GameEvent::Send(HotPointEvents::kRegister, hotObj, owner, std::pair(hotType, param));
    _dots.push_back(hotObj);
  }

  void UnRegisterAll() {
    for (const Ref<GameObject>& dot : std::exchange(_dots, {}))
      GameEvent::Send(HotPointEvents::kUnRegister, dot);
  }

 private:
  std::vector<Ref<GameObject>> _dots;
};
