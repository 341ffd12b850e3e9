/*
 * Reaches the default package for sprites, texts and raw file paths. Both sprite loads go through
 * LoadAssetAsync, which waits on Finished and then keeps the handle. The text load waits the same
 * way but lets its handle go when the routine ends, so its callback must take what it needs from
 * the text.
 */
#include "client/assets/asset_mgr.h"

#include <filesystem>

#include "client/util/debug_util.h"
#include "client/windows/ui_manager.h"
#include "engine/assets/text_asset.h"

Until AssetMgr::Finished(const AssetHandle& handle) {
  // The condition holds its own copy of the handle. An empty `runner` counts as inactive.
  return Until([handle, runner = UIManager::Instance().gameObject()] {
    return handle.done() && runner && runner->activeInHierarchy();
  });
}

Task<> AssetMgr::LoadTextAssetSync(std::string path, std::function<void(const std::string&)> callback) {
  // Drops folders and the last extension: "a/b/items.json" becomes "items".
  const std::string name = std::filesystem::path(path).stem();
  const AssetHandle handle = Packages::Default().LoadAsync<TextAsset>(name);
  co_await Finished(handle);
  if (const AssetPtr<TextAsset> asset = handle.As<TextAsset>()) {
    callback(asset->text());
  } else {
    DebugUtil::LogWarning("load text asset " + name + " failed ");
  }
}

Task<> AssetMgr::LoadSpriteAsync(std::string path, std::function<void(AssetPtr<Sprite>)> callback) {
  const AssetPtr<Sprite> sprite = co_await LoadAssetAsync<Sprite>(path);
  if (callback) callback(sprite);
}

Task<AssetPtr<Sprite>> AssetMgr::LoadSpriteAsync(std::string atlas, std::string icon) {
  const AssetPtr<SpriteAtlas> sprites = co_await LoadAssetAsync<SpriteAtlas>(atlas);
  co_return sprites ? sprites->GetSprite(icon) : nullptr;
}

Task<std::string> AssetMgr::LoadRawFilePathSync(std::string name) {
  co_await NextFrame();
  co_return Packages::Default().RawFilePath(name);
}
