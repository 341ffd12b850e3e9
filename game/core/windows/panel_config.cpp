/*
 * Decides the layer of a screen from its type: full screens come first, then the fixed overlay
 * screens, then LayerMap.
 */
#include "game/core/windows/panel_config.h"

#include "game/core/data/lookup.h"

namespace PanelConfig {
namespace {

constexpr int kFullScreenLayer = 2;
constexpr int kPopupLayer = 3;
constexpr int kGuideLayer = 4;
constexpr int kOverlayLayer = 5;

}  // namespace

const std::map<TypeHandle, int> LayerMap{{TypeHandle::Of<UITop>(), kPopupLayer},
                                         {TypeHandle::Of<UIGuide>(), kGuideLayer}};

bool IsFullScreen(TypeHandle type) { return Contains(FullScreenPanel, type); }

int GetLayer(TypeHandle type) {
  if (IsFullScreen(type)) return kFullScreenLayer;
  if (type == TypeHandle::Of<UITool>() || type == TypeHandle::Of<UITop>()) return kOverlayLayer;
  const int* layer = FindIn(LayerMap, type);
  // A screen that no check knows is a popup on layer 3, so a new one needs an entry only to stand
  // elsewhere.
  return layer ? *layer : kPopupLayer;
}

}  // namespace PanelConfig
