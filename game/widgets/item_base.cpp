/*
 * Gives each row a loader of its own, and releases it together with the row's hot points on
 * destruction.
 */
#include "game/widgets/item_base.h"

namespace Assets::Interface::item {
namespace {

struct Census {
  int _itemCount = 0;
};

}  // namespace

void ItemBase::Created() {
  // Made before ScriptGenerator runs, so that an override can already load through it. The running
  // count keeps loader names apart.
  _assetLoader = std::make_unique<AssetLoader>(Format("{0}:ItemBase", ++RunLocal<Census>()._itemCount));
  ScriptGenerator();
}

void ItemBase::Destroyed() {
  _hotList.UnRegisterAll();
  _assetLoader->Release();
}

}  // namespace Assets::Interface::item
