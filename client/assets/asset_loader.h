// Loads assets for one owner and keeps them until it is released. A name that it has loaded is answered at
// once, and requests for one that is on its way share that load. What waits on a loader ends with it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "client/assets/asset_mgr.h"

class Image;

class AssetLoader : public Object {
 public:
  explicit AssetLoader(std::string loaderName) : _loaderName(std::move(loaderName)) {}

  const std::string& name() const { return _loaderName; }

  // Empty when the asset is missing or no T. A template is loaded as a GameObject.
  template <class T>
  Task<AssetPtr<T>> LoadAssetAsync(std::string name) {
    const AssetHandle handle = co_await Load(name, &Package::LoadAsync<T>);
    co_return handle.As<T>();
  }

  template <class T>
  Task<> LoadAssetAsync(std::string name, std::function<void(AssetPtr<T>)> callback) {
    const AssetHandle handle = co_await Load(name, &Package::LoadAsync<T>);
    if (callback) callback(handle.As<T>());
  }

  // Never loads: the callback runs only for an asset that is already here.
  template <class T>
  void LoadAssetSync(const std::string& name, const std::function<void(AssetPtr<T>)>& callback) const {
    const auto cached = _cacheHandlerDict.find(name);
    if (cached != _cacheHandlerDict.end() && callback) callback(cached->second.As<T>());
  }

  // The callback runs once the sprite is set: not for a missing sprite, which is logged, or a destroyed
  // image.
  Task<> SetSpriteAsync(Ref<Image> image, std::string atlas, std::string icon, Action callback = {});
  // A missing sprite empties the image.
  Task<> SetSpriteAsync(Ref<Image> image, std::string iconName, Action callback = {});

  void Release(const std::string& name);
  // Loads on their way still answer, but are not kept.
  void Release();

 private:
  Task<AssetHandle> Load(std::string name, AssetHandle (Package::*start)(std::string_view));
  Task<AssetHandle> Keep(std::string name, AssetHandle handle);

  std::string _loaderName;
  std::map<std::string, AssetHandle> _cacheHandlerDict;
  // Requests await one task, so that none overtakes an earlier one and the last sprite asked for stays.
  std::map<std::string, Task<AssetHandle>> _loading;
  int _releases = 0;
};
