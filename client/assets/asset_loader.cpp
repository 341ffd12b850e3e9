#include "client/assets/asset_loader.h"

#include "client/util/debug_util.h"
#include "engine/ui/image.h"

Task<AssetHandle> AssetLoader::Load(std::string name, AssetHandle (Package::*start)(std::string_view)) {
  if (const auto cached = _cacheHandlerDict.find(name); cached != _cacheHandlerDict.end())
    co_return cached->second;
  if (!_loading.contains(name)) _loading.emplace(name, std::invoke(start, Packages::Default(), name));
  const AssetHandle handle = _loading.at(name);
  co_await AssetMgr::Finished(handle);
  // After a Release the entry is gone, or is that of a later load.
  if (const auto entry = _loading.find(name); entry != _loading.end() && entry->second.done()) {
    _cacheHandlerDict.insert(_loading.extract(entry));
  }
  co_return handle;
}

Task<> AssetLoader::SetSpriteAsync(Ref<Image> image, std::string atlas, std::string icon, Action callback) {
  const AssetPtr<SpriteAtlas> sprites = co_await LoadAssetAsync<SpriteAtlas>(atlas);
  if (!sprites) Fail("the atlas {} of the sprite {} is missing", atlas, icon);
  AssetPtr<Sprite> sprite = sprites->GetSprite(icon);
  if (!sprite) {
    DebugUtil::LogWarning(" load sprite failed  atlas " + atlas + " sprite " + icon);
  } else if (image) {
    image->sprite = std::move(sprite);
    if (callback) callback();
  }
}

Task<> AssetLoader::SetSpriteAsync(Ref<Image> image, std::string iconName, Action callback) {
  AssetPtr<Sprite> sprite = co_await LoadAssetAsync<Sprite>(iconName);
  if (!image) co_return;
  image->sprite = std::move(sprite);
  if (callback) callback();
}

void AssetLoader::Release(const std::string& name) {
  if (_cacheHandlerDict.erase(name) == 0) DebugUtil::LogWarning(" release  a unload asset " + name);
}

void AssetLoader::Release() {
  _cacheHandlerDict.clear();
  _loading.clear();
}
