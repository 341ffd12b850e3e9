// Base of the components that drawing and hit tests look for on every object that they pass.
#pragma once

#include "engine/scene/game_object.h"

enum class UiRole : uint8_t { None, Graphic, Canvas, Group, Mask, Pressable };

class UiComponent : public Component {
 protected:
  explicit UiComponent(UiRole role) { SetRole(static_cast<uint8_t>(role)); }
};

// None for a component that is not live.
inline UiRole LiveRole(const Component& component) {
  return component.live() ? static_cast<UiRole>(component.role()) : UiRole::None;
}
