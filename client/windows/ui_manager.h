// The window manager: it creates, shows, hides and keeps every screen. A screen's class, template and object
// share one name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/events/string_id.h"
#include "client/singletons/component_singleton.h"
#include "client/util/arguments.h"

class AssetLoader;
class SpriteAtlas;
class UIPanelBase;

class UIManager : public ComponentSingleton<UIManager> {
 public:
  static constexpr int kLayerCount = 7;
  // Sent with the screen's class (TypeHandle) and whether it is now shown (bool).
  static inline const int kShowWindowEvent = StringId::StringToHash("ShowWindow");

  UIManager();
  ~UIManager() override;

  // Asking for the state that a screen already has does nothing. A new screen exists when the task ends, but
  // has not had its start step. T need only be declared.
  template <class T, class... Values>
  Task<> ShowWindow(bool active, Values... values) {
    return ShowWindow(TypeHandle::Of<T>(), active, Arguments::Of(std::move(values)...));
  }
  Task<> ShowWindow(TypeHandle type, bool active, Arguments args = {});
  // Sends no event.
  static void ShowWindow(Ref<UIPanelBase> panel, bool active, Arguments args);
  void CloseWindow(TypeHandle type, bool bBack, Arguments args);

  // Empty until the screen has been created.
  Ref<UIPanelBase> GetWindow(TypeHandle type) const;
  template <class T>
  Ref<T> GetWindow() const {
    return GetWindow(TypeHandle::Of<T>()).template As<T>();
  }
  bool IsWindowShow(TypeHandle type) const;
  template <class T>
  bool IsWindowShow() const {
    return IsWindowShow(TypeHandle::Of<T>());
  }
  bool IsAllWindowClose() const;

  static int GetLayerOfType(TypeHandle type);
  // Empty when the scene has no UI root.
  const std::vector<Ref<GameObject>>& Layers() const { return layers; }

  // The new screen's visibility is the last one asked for; `show` plays no part.
  void InstantiateWindow(Ref<GameObject> gObj, TypeHandle windowName, bool show, Arguments args);
  static bool InstantiatePrefab(Ref<GameObject> gObj, Ref<GameObject> parent);

  static void OnAtlasRequest(std::string_view tag,
                             const std::function<void(AssetPtr<SpriteAtlas>)>& callback);
  static Task<AssetPtr<SpriteAtlas>> LoadSpriteAtlas(std::string name);

  // Housekeeping. None of it sends an event.

  void DestoryWindow(Ref<UIPanelBase> panel);
  void DestoryWindow(TypeHandle type);
  // Destroys, one a frame, the screens that have been hidden for long enough.
  Task<> ClearCache(std::function<bool(TypeHandle)> notDestroyFunc);
  void ClearCacheImmediate();
  void CloseAllUI();
  // Shows what CloseAllUI hid.
  void ShowAllUI();
  void RemoveAllUI();
  void DisableAllWindow();
  void RemoveLoading(TypeHandle type) { mUILoading.erase(type); }
  void SetAllUICameraEnable(bool /*enable*/) {}

  void RegisterPanelScript(TypeHandle t, int layer) {
    panelMap.insert_or_assign(t.name(), std::pair(t, layer - 1));
  }
  template <class T>
  void RegisterPanelScript(int layer) {
    RegisterPanelScript(TypeHandle::Of<T>(), layer + 1);
  }
  static std::map<TypeHandle, int>& PanelType2Layer() { return RunLocal<std::map<TypeHandle, int>>(); }

  // The list of window groups to go back to.

  void SaveWindow(std::vector<std::string> asName) { lstBackWindow.push_back(std::move(asName)); }
  bool IsInSaveWindow(const std::vector<std::string>& asName) const;
  void BackWindow(const std::string& /*name*/) {}
  void ClearBackWindow() { lstBackWindow.clear(); }

  std::function<void(int id, int speed)> SoundPlayDelegate;

 protected:
  void Init() override;

 private:
  static Task<Ref<GameObject>> LoadTemplate(TypeHandle type);
  static const ComponentType& ScreenClass(TypeHandle windowName);
  void PutOnLayer(UIPanelBase& panel) const;
  std::vector<Ref<UIPanelBase>> Windows() const;

  Ref<GameObject> uiRootTransform;
  std::vector<Ref<GameObject>> layers;
  std::map<TypeHandle, Ref<UIPanelBase>> mUIWindows;
  std::map<TypeHandle, bool> mUILoading;  // The visibility last asked for, until the screen exists.
  std::map<std::string_view, std::pair<TypeHandle, int>> panelMap;
  std::vector<Ref<UIPanelBase>> mClosedAllUI;
  std::vector<std::vector<std::string>> lstBackWindow;
  std::unique_ptr<AssetLoader> _assetLoader;
  std::vector<TypeHandle> mGuideIgnoreWindow;
};
