// Which layer a screen stands on, and which screens fill the display.
#pragma once

#include <array>
#include <map>

#include "game/core/screens.h"

namespace PanelConfig {

inline constexpr std::array FullScreenPanel{TypeHandle::Of<UIHome>(), TypeHandle::Of<UICombat>()};
inline constexpr std::array<TypeHandle, 0> BannerWindow{};
extern const std::map<TypeHandle, int> LayerMap;

bool IsFullScreen(TypeHandle type);
// From the back: 2 full screens, 3 popups, 4 the tutorial, 5 the top bar and the overlay.
int GetLayer(TypeHandle type);

}  // namespace PanelConfig
