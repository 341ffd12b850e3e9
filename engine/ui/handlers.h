// Finds the live components that hear one kind of pointer event, and calls them.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/pointer.h"

template <class Handler>
bool IsLiveHandler(const Component& component) {
  return component.live() && dynamic_cast<const Handler*>(&component) != nullptr;
}

template <class... Kinds>
bool HasHandler(const GameObject& object) {
  return std::ranges::any_of(object.components(),
                             [](const auto& component) { return (IsLiveHandler<Kinds>(*component) || ...); });
}

// The handlers of one object, as they were when it was chosen: one that has gone or been switched off since
// is passed over, and one that was not live then never hears the second half of a gesture.
template <class Handler>
class Handlers {
 public:
  Handlers() = default;

  // Those of the nearest object, from `start` upward, that has any.
  static Handlers Nearest(Ref<GameObject> start) {
    Handlers found;
    for (Ref<GameObject> object = start; object && found._components.empty(); object = object->parent()) {
      for (const auto& component : object->components()) {
        if (IsLiveHandler<Handler>(*component)) found._components.emplace_back(component.get());
      }
    }
    return found;
  }

  // Empty when no handler is left.
  Ref<GameObject> object() const {
    const auto found = std::ranges::find_if(_components, IsListening);
    return found == _components.end() ? nullptr : (*found)->gameObject();
  }

  template <class Parameter, class Argument>
  void Call(void (Handler::*method)(Parameter), const Argument& argument) const {
    for (const Ref<Component>& component : _components) {
      if (IsListening(component)) Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(argument); });
    }
  }

 private:
  static bool IsListening(const Ref<Component>& component) { return component && component->live(); }

  std::vector<Ref<Component>> _components;
};
