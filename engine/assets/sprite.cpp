/*
 * Splits sprite paths and looks sprites up by name in a map filled once, by the constructor.
 */
#include "engine/assets/sprite.h"

std::pair<std::string, std::string_view> SpriteAtlas::Locate(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {};
  return {std::string(kNamePrefix).append(path, 0, slash), path.substr(slash + 1)};
}

SpriteAtlas::SpriteAtlas(std::vector<Sprite> sprites) {
  // The key is copied before the sprite is moved. Of two sprites with one name, the first stays.
  for (Sprite& sprite : sprites) _sprites.emplace(sprite.name, std::move(sprite));
}

AssetPtr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = _sprites.find(name);
  if (found == _sprites.end()) return nullptr;
  return {shared_from_this(), &found->second};
}
