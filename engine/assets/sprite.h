// A picture on a page of an atlas, and the atlas that finds such pictures by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/resource.h"

// The rim of a nine-sliced sprite that does not stretch, in canvas units.
struct SliceBorders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const SliceBorders&) const = default;
};

// Content names a sprite "<atlas>/<sprite>", and so can a load.
struct Sprite : Resource {
  static constexpr std::string_view kKind = "sprite";

  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect uv{{0, 0}, {1, 1}};  // `min` is the top left corner.
  Vec2 size{0};             // In canvas units.
  SliceBorders borders;
};

// Lives in a shared_ptr, which each sprite that it hands out shares.
class SpriteAtlas : public Resource, public std::enable_shared_from_this<SpriteAtlas> {
 public:
  static constexpr std::string_view kKind = "atlas";
  static constexpr std::string_view kNamePrefix = "atlas_";

  // "common/frame" gives the asset "atlas_common" and its sprite "frame".
  static std::pair<std::string, std::string_view> Locate(std::string_view path);

  explicit SpriteAtlas(std::vector<Sprite> sprites);

  // Null when there is none of that name.
  AssetPtr<Sprite> GetSprite(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> _sprites;
};
