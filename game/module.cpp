#include "game/module.h"

#include "client/components.h"
#include "client/startup/client_proxy.h"

namespace {

void RegisterEntry([[maybe_unused]] CodeModule& module) {}

void RegisterScreens([[maybe_unused]] CodeModule& module) {
  // One line each: module.AddScreens<UIHome>();
}

void RegisterComponents() {
  RegisterClientComponents();
  // One line each: ComponentRegistry::RegisterAll<UIGoList>();
}

}  // namespace

void RegisterGameModule() {
  CodeModule& module = CodeModule::Load(ClientProxy::kModuleName);
  RegisterEntry(module);
  RegisterScreens(module);
  RegisterComponents();
}
