// Loads assets of the default package by bare name. An asset that is missing, or of another type, is empty.
// Everything but a text stays loaded for the rest of the run.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "client/singletons/singleton.h"
#include "engine/assets/package.h"
#include "engine/assets/sprite.h"

class AssetMgr : public Singleton<AssetMgr> {
 public:
  static constexpr std::string_view kPackageName = "GameAsset";

  // A load is carried forward by the window manager, which the first one brings into being. It does not end
  // while that is inactive.
  static Until Finished(const AssetHandle& handle);

  // Returns at once, despite its name. A missing text is a warning, and the callback is never called.
  Task<> LoadTextAssetSync(std::string path, std::function<void(const std::string&)> callback);
  Task<Ref<GameObject>> LoadGameObject(std::string name) {
    return LoadAssetAsync<GameObject>(std::move(name));
  }
  Task<> LoadSpriteAsync(std::string path, std::function<void(AssetPtr<Sprite>)> callback);
  Task<AssetPtr<Sprite>> LoadSpriteAsync(std::string atlas, std::string icon);
  Task<std::string> LoadRawFilePathSync(std::string name);

  template <class T>
  Task<AssetPtr<T>> LoadAssetAsync(std::string name) {
    const AssetHandle handle = Packages::Default().LoadAsync<T>(name);
    co_await Finished(handle);
    co_return Keep<T>(name, handle);
  }

  template <class T>
  AssetPtr<T> LoadAssetSync(const std::string& name) {
    return Keep<T>(name, Packages::Default().LoadSync<T>(name));
  }

 private:
  template <class T>
  AssetPtr<T> Keep(const std::string& name, const AssetHandle& handle) {
    if (handle.As<T>()) _kept[name] = handle;
    return handle.As<T>();
  }

  std::map<std::string, AssetHandle> _kept;
};
