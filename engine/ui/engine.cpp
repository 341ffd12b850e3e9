/*
 * Makes the engine's asset types and components known to their registries in a single call, first
 * the assets of each module and then the components.
 */
#include "engine/ui/engine.h"

#include "engine/animation/skeleton_data.h"
#include "engine/assets/asset_kinds.h"
#include "engine/text/fonts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/skeleton_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween_animation.h"

void RegisterEngine() {
  RegisterAssetTypes();
  RegisterTextAssetTypes();
  RegisterAnimationAssetTypes();
  // The list is alphabetical. A shared base such as Pressable is not in it, only the components
  // built on it.
  ComponentRegistry::RegisterAll<AspectCover, Button, Canvas, CanvasGroup, CanvasScaler, ColumnLayout,
                                 GridLayout, Image, LayoutIgnore, RectMask, RecyclingList, RowLayout,
                                 ScrollView, SizeFitter, SkeletonView, Text, Toggle, ToggleGroup,
                                 TweenAnimation>();
}
