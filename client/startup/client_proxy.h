// The start-up component: it prepares the device, the ads and the asset package, and hands over to the game
// logic.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/startup/code_module.h"
#include "engine/device/analytics.h"
#include "engine/scene/game_object.h"

// The framework's configuration asset. It has no settings yet.
struct AppConfig {};

class ClientProxy : public Component {
 public:
  // Answers the UI layer, 1 to 7, of a screen class.
  using PanelLayerDelegate = std::function<int(TypeHandle)>;

  static constexpr std::string_view kModuleName = "hot_fix";
  static constexpr std::string_view kFacadeName = "HotFix.HotFacade";

  // Every function is asked, and the last answer counts.
  static std::vector<PanelLayerDelegate>& panelLayerDelegate();
  // The game-logic module; null until start-up has found it.
  static const CodeModule*& GameAss();

  // Calls a static method of the facade. An unknown name does nothing.
  static void CallHotMethod(const std::string& method, const Arguments& objs);

  // Null until the analytics service has said that it can work.
  const Analytics::App* app() const { return _app; }

 protected:
  void Started() override;

 private:
  Task<> Init();
  void CheckAnalytics();
  Task<> InitializationOperation();

  const Analytics::App* _app = nullptr;
};
