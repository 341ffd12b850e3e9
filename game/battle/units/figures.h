// Loads the figures of units and effects by their names in the tables.
#pragma once

#include "client/assets/asset_loader.h"
#include "engine/animation/skeleton_data.h"

// Null when there is no such figure, which is logged.
inline Task<AssetPtr<SkeletonData>> LoadFigureData(AssetLoader& loader, std::string name) {
  AssetPtr<SkeletonData> data = co_await loader.LoadAssetAsync<SkeletonData>(name + "_SkeletonData");
  if (!data) Log::Error(fmt::format("the figure {} is missing", name));
  co_return data;
}
