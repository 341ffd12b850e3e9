/*
 * Turns a figure into CBOR bytes and back, through JSON conversions that are generated field by
 * field. The name and the pages stay out of the bytes, and decoding puts them back from the asset.
 */
#include "engine/animation/skeleton_codec.h"

#include <nlohmann/json.hpp>

namespace glm {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(vec2, x, y)
}  // namespace glm

// The member names are the keys in the stored bytes, and reading fails on a missing key, so
// figures must be packed again after a member is renamed.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, min, max)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonData::Bone, name, parent, pivot, alpha)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonData::Part, bone, rect, page, uv, skins)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonData::Key, time, value, ease)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonData::Track, bone, channel, keys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonData::Event, time, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonData::Animation, name, duration, tracks, events)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonData, bones, parts, skins, animations)

std::string EncodeSkeleton(const SkeletonData& data) {
  std::string bytes;
  nlohmann::json::to_cbor(data, bytes);
  return bytes;
}

AssetPtr<SkeletonData> DecodeSkeleton(AssetData asset) {
  auto data = std::make_shared<SkeletonData>();
  nlohmann::json::from_cbor(asset.bytes).get_to(*data);
  data->name = std::move(asset.name);
  data->pages = std::move(asset.pages);
  return data;
}

void RegisterAnimationAssetTypes() { AssetKinds::Register<SkeletonData>(DecodeSkeleton); }
