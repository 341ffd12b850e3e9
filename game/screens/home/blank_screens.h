// Screens that have a name but no content yet. Nothing opens them.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class BlankScreen : public UIPanelBase {
 protected:
  void OnStart() override {}
  void OnShow() override {}
  void OnClose() override {}
  void OnRemove() override {}
};

class bg : public BlankScreen {};
class UIAgainAward : public BlankScreen {};
class UIBox : public BlankScreen {};
class UIInbornUp : public BlankScreen {};
class UISidebar : public BlankScreen {};

}  // namespace Assets::Interface
