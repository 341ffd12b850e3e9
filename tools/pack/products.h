// What a job of the build makes, compressed and ready for the cache.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "tools/pack/bitmap.h"

namespace Pack {

struct StoredBitmap {
  int width = 0;
  int height = 0;
  std::string compressed;

  Bitmap Unpack() const;
};

struct BuiltAsset {
  std::string name;
  std::string kind;
  std::string compressed;
  std::vector<StoredBitmap> pages;
  std::string source;
};

struct BuiltSprite {
  std::string atlas;
  std::string name;
  Vec2 size{0};
  SliceBorders borders;
  StoredBitmap picture;
  std::string source;
};

struct Products {
  std::vector<BuiltAsset> assets;
  std::vector<BuiltSprite> sprites;

  // The decoder of `kind` gets the bytes and the pages back in its AssetData.
  void AddAsset(std::string name, std::string_view kind, std::string_view bytes,
                std::span<const Bitmap> pages = {});
  // `atlas` is "common" for "atlas_common"; `size` is in canvas units.
  void AddSprite(std::string atlas, std::string name, const Bitmap& picture, Vec2 size,
                 SliceBorders borders = {});

  std::string Serialize() const;
  static Products Parse(std::string_view bytes);
};

}  // namespace Pack
