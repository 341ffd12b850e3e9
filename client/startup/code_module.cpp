/*
 * Keeps a run's modules in a map by name, and in each module its screens and methods under text
 * names. Load and the Add methods fill these maps. Lookups go through ValueAt, which adds nothing
 * on a miss.
 */
#include "client/startup/code_module.h"

#include "engine/base/run_local.h"

namespace {

// The pointer stays valid while the map grows, as std::map does not move its entries.
template <class Map>
auto* ValueAt(Map& map, std::string_view key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

CodeModule::ByName<CodeModule>& CodeModule::loaded() { return RunLocal<ByName<CodeModule>>(); }

CodeModule& CodeModule::Load(std::string_view name) { return loaded()[std::string(name)]; }

CodeModule* CodeModule::Find(std::string_view name) { return ValueAt(loaded(), name); }

void CodeModule::AddScreen(const ComponentType& type) {
  // A class named Bag is found as Assets.Interface.Bag. Only the address is kept, so type must
  // outlive the module.
  _components[fmt::format("{}{}", kScreenPrefix, type.handle.name())] = &type;
}

void CodeModule::AddMethod(std::string_view type, std::string_view name, Method method) {
  _methods[std::string(type)][std::string(name)] = std::move(method);
}

const ComponentType* CodeModule::FindComponent(std::string_view fullName) const {
  const auto* type = ValueAt(_components, fullName);
  return type ? *type : nullptr;
}

const CodeModule::Method* CodeModule::FindMethod(std::string_view type, std::string_view name) const {
  const auto* methods = ValueAt(_methods, type);
  if (!methods) Fail("the game-logic module has no type {}", type);
  return ValueAt(*methods, name);
}
