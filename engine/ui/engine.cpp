#include "engine/ui/engine.h"

#include "engine/assets/asset_kinds.h"
#include "engine/text/fonts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

void RegisterEngine() {
  RegisterAssetTypes();
  RegisterTextAssetTypes();
  ComponentRegistry::RegisterAll<AspectCover, Button, Canvas, CanvasGroup, CanvasScaler, ColumnLayout,
                                 GridLayout, Image, LayoutIgnore, RectMask, RecyclingList, RowLayout,
                                 ScrollView, SizeFitter, Text, Toggle, ToggleGroup>();
}
