// How screens and rows show an item.
#pragma once

#include "client/assets/asset_loader.h"
#include "engine/ui/image.h"
#include "game/core/config/item_rows.h"

namespace ItemLook {

inline void ShowIcon(AssetLoader& loader, Ref<Image> icon, const ItemCfg& item) {
  loader.SetSpriteAsync(icon, "atlas_" + item.bundleName, item.Icon);
}

}  // namespace ItemLook
