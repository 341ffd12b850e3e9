// How screens and rows show an item.
#pragma once

#include "client/assets/asset_loader.h"
#include "client/util/format.h"
#include "engine/ui/image.h"
#include "game/core/config/item_rows.h"
#include "game/core/constants/ids.h"

namespace ItemLook {

// The atlas name is derived from the row: a bundleName of "food" means "atlas_food".
inline void ShowIcon(AssetLoader& loader, Ref<Image> icon, const ItemCfg& item) {
  loader.SetSpriteAsync(icon, "atlas_" + item.bundleName, item.Icon);
}

// The quality goes into the sprite name as given, so 3 picks "zw_zb_zbk3_1".
inline void ShowFrame(AssetLoader& loader, Ref<Image> frame, int quality) {
  loader.SetSpriteAsync(frame, AtlasConstant::QualityFrame, Format("zw_zb_zbk{0}_1", quality));
}

}  // namespace ItemLook
