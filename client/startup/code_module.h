// A module of game logic as the framework sees it: classes and static methods that are found by name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "client/util/arguments.h"
#include "engine/scene/component.h"

class CodeModule {
 public:
  using Method = std::function<void(const Arguments&)>;

  static constexpr std::string_view kScreenPrefix = "Assets.Interface.";

  // The run's module of that name, made when there is none.
  static CodeModule& Load(std::string_view name);
  static CodeModule* Find(std::string_view name);

  // Each goes under kScreenPrefix and its class name.
  template <class... Screens>
  void AddScreens() {
    (AddScreen(ComponentType::Of<Screens>()), ...);
  }
  void AddMethod(std::string_view type, std::string_view name, Method method);

  const ComponentType* FindComponent(std::string_view fullName) const;
  // Null for an unknown method; an unknown type is a failure.
  const Method* FindMethod(std::string_view type, std::string_view name) const;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  void AddScreen(const ComponentType& type);
  static ByName<CodeModule>& loaded();

  ByName<const ComponentType*> _components;
  ByName<ByName<Method>> _methods;
};
