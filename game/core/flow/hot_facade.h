// The door from the framework into the game logic.
#pragma once

#include "engine/scene/component.h"
#include "game/core/namespaces.h"

namespace HotFix {

class HotFacade : public Component {
 public:
  // Once, when the asset package is ready. It waits for nothing: the login state does.
  static void Enter();
  // Fills the window manager's hooks for sounds and layers.
  static void RegisterAllDelegate();
  static void InitAllMgr();
  // Makes the object that carries this component.
  static void Init();
  static void PlaySound(int id);
};

}  // namespace HotFix
