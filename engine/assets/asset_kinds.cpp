/*
 * Turns stored bytes into assets through a table of decoders by kind. Register fills the table and
 * Decode looks the kind up, so a kind must be registered before its first asset is decoded.
 * RegisterAssetTypes adds the kinds known here.
 */
#include "engine/assets/asset_kinds.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/audio_source.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/base/run_local.h"
#include "engine/scene/template.h"

namespace {

using nlohmann::json;

struct Decoders {
  std::map<std::string, AssetKinds::Decoder, std::less<>> byKind;
};

// The packer writes a sprite as [page, uv (4), size (2), borders (4)].
Sprite ReadSprite(const std::string& name, const json& row, const AssetData& atlas) {
  // Fails on a row that is too short, instead of reading past its end.
  const auto at = [&](size_t column) { return row.at(column).get<float>(); };
  Sprite sprite;
  sprite.name = name;
  // A row that begins [0, 0, 0, 0.5, 1, 64, 32] takes page 0, with uv corners (0, 0) and (0.5, 1)
  // and a size of 64 by 32.
  sprite.texture = atlas.pages.at(row.at(0).get<size_t>());
  sprite.uv = {{at(1), at(2)}, {at(3), at(4)}};
  sprite.size = {at(5), at(6)};
  sprite.borders = {at(7), at(8), at(9), at(10)};
  return sprite;
}

ResourcePtr DecodeAtlas(const AssetData& data) {
  const json rows = json::parse(data.bytes);
  std::vector<Sprite> sprites;
  // The rows are keyed by sprite name, and sprites of one page share its texture.
  for (const auto& row : rows.items()) sprites.push_back(ReadSprite(row.key(), row.value(), data));
  return std::make_shared<SpriteAtlas>(std::move(sprites));
}

}  // namespace

void AssetKinds::Register(std::string_view kind, Decoder decoder) {
  // A second decoder for the same kind replaces the first.
  RunLocal<Decoders>().byKind[std::string(kind)] = std::move(decoder);
}

ResourcePtr AssetKinds::Decode(std::string_view kind, AssetData data) {
  const auto& decoders = RunLocal<Decoders>().byKind;
  const auto found = decoders.find(kind);
  if (found == decoders.end()) Fail("no decoder is registered for the {} {}", kind, data.name);
  return found->second(std::move(data));
}

void RegisterAssetTypes() {
  using AssetKinds::Register;
  Register<TextAsset>([](AssetData data) { return std::make_shared<TextAsset>(std::move(data.bytes)); });
  Register<SpriteAtlas>(DecodeAtlas);
  Register<Material>([](const AssetData& data) {
    // Decoding fails when the field is missing or is not a boolean.
    return std::make_shared<Material>(json::parse(data.bytes).at("grey").get<bool>());
  });
  Register<AudioClip>([](AssetData data) {
    return std::make_shared<AudioClip>(std::move(data.name), std::move(data.bytes));
  });
  Register<Template>(
      [](const AssetData& data) { return Template::Parse(data.name, data.bytes, data.resolve); });
  ComponentRegistry::Register<AudioSource>("AudioSource");
}
