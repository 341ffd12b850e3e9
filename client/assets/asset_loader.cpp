/*
 * Loads assets by name, caches the finished handles and lets requests for the same name share one
 * load. Load tries the cache, then the loads under way, and starts a new one only if both miss.
 */
#include "client/assets/asset_loader.h"

#include "client/util/debug_util.h"
#include "engine/ui/image.h"

Task<AssetHandle> AssetLoader::Load(std::string name, AssetHandle (Package::*start)(std::string_view)) {
  if (const auto cached = _cacheHandlerDict.find(name); cached != _cacheHandlerDict.end())
    co_return cached->second;
  if (!_loading.contains(name))
    _loading.emplace(name, Keep(name, std::invoke(start, Packages::Default(), name)));
  // Holds its own copy of the task, since Keep erases the map's entry when the load finishes.
  const Task<AssetHandle> load = _loading.at(name);
  co_return co_await load;
}

Task<AssetHandle> AssetLoader::Keep(std::string name, AssetHandle handle) {
  // If everything is released during the wait, the counts differ. The waiters still get their
  // handle, but it is not cached, and a newer load under the same name keeps its entry.
  const int releases = _releases;
  co_await AssetMgr::Finished(handle);
  if (releases == _releases) {
    _cacheHandlerDict.insert_or_assign(name, handle);
    _loading.erase(name);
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
  // The image may have been destroyed during the load, so it is tested only now.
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
  ++_releases;
}
