// Screens with nothing on them, for tests of the floors that only open screens.
#pragma once

#include "client/startup/client_proxy.h"
#include "client/windows/ui_panel_base.h"
#include "engine/assets/package.h"
#include "engine/scene/template.h"

class BlankScreen : public UIPanelBase {
  void OnStart() override {}
  void OnShow() override {}
  void OnClose() override {}
  void OnRemove() override {}
};

// Makes the canvas, and lets the window manager open these classes.
template <class... Screens>
void InstallBlankScreens() {
  const Ref<GameObject> canvas = GameObject::Create("Canvas");
  for (int layer = 1; layer <= UIManager::kLayerCount; ++layer)
    GameObject::Create(fmt::format("layer{}", layer), canvas);
  CodeModule& module = CodeModule::Load(ClientProxy::kModuleName);
  module.AddScreens<Screens...>();
  ClientProxy::GameAss() = &module;
  for (const std::string& name : {std::string(TypeHandle::Of<Screens>().name())...}) {
    Packages::Default().Put(name, Template::Parse(name, R"({"name": "screen"})", {}));
  }
}
