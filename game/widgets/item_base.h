// Base of every list row and every battle object. At creation it gets a loader of its own and binds its
// children.
#pragma once

#include <memory>

#include "client/assets/asset_loader.h"
#include "client/widgets/view.h"
#include "client/windows/hot_point_list.h"
#include "game/core/namespaces.h"

namespace Assets::Interface::item {

class ItemBase : public View {
 protected:
  // Binds the widget fields and the buttons.
  virtual void ScriptGenerator() {}

  // Until the row is destroyed. `hotType` is a HotType or its number.
  template <class Kind>
  void RegisterOneHotPoint(Ref<GameObject> hotObj, Kind hotType, int param) {
    _hotList.Register(hotObj, GetType(), static_cast<int>(hotType), param);
  }

  // Replaces the action of a button, given as such or as its object, for as long as this row lives.
  template <class Target>
  void AddButtonClick(Ref<Target> go, Action action) {
    SceneUtil::AddButtonClick(go, [self = Ref<ItemBase>(this), action = std::move(action)] {
      if (self && action) action();
    });
  }

  void Created() override;
  void Destroyed() override;

  std::unique_ptr<AssetLoader> _assetLoader;

 private:
  HotPointList _hotList;
};

}  // namespace Assets::Interface::item
