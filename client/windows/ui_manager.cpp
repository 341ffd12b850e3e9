#include "client/windows/ui_manager.h"

#include <algorithm>
#include <filesystem>

#include "client/startup/client_proxy.h"
#include "client/update/patch_logic.h"
#include "client/util/debug_util.h"
#include "client/windows/ui_panel_base.h"
#include "engine/scene/time.h"

namespace {

constexpr TypeHandle kUpdateScreen = TypeHandle::Of<PatchLogic>();
constexpr int kUpdateScreenLayer = 1;

bool IsEvictable(const UIPanelBase& panel) {
  return panel.autoDestory && !panel.object().activeInHierarchy();
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::Init() {
  uiRootTransform = GameObject::FindActive("Canvas");
  for (int k = 1; uiRootTransform && k <= kLayerCount; ++k)
    layers.push_back(uiRootTransform->Find(Format("layer{0}", k)));
  _assetLoader = std::make_unique<AssetLoader>("UIManager");
}

Task<> UIManager::ShowWindow(TypeHandle type, bool active, Arguments args) {
  if (const Ref<UIPanelBase> panel = GetWindow(type)) {
    if (panel->object().activeSelf() == active) co_return;
    ShowWindow(panel, active, std::move(args));
    GameEvent::Send(kShowWindowEvent, type, active);
  } else if (mUILoading.insert_or_assign(type, active).second) {
    const Ref<GameObject> loaded = co_await LoadTemplate(type);
    InstantiateWindow(loaded, type, false, std::move(args));
  }
  // A later request may have shown the screen in the meantime, and the last request wins.
  if (!active && !IsWindowShow(type)) CloseWindow(type, false, {});
}

void UIManager::ShowWindow(Ref<UIPanelBase> panel, bool active, Arguments args) {
  if (!panel) return;
  panel->mArgs = std::move(args);
  panel->SetActive(active);
  if (active) panel->object().SetAsLastSibling();
}

void UIManager::CloseWindow(TypeHandle type, bool /*bBack*/, Arguments args) {
  if (const Ref<UIPanelBase> panel = GetWindow(type)) {
    ShowWindow(panel, false, std::move(args));
  } else {
    mUILoading.insert_or_assign(type, false);
  }
}

Task<Ref<GameObject>> UIManager::LoadTemplate(TypeHandle type) {
  const std::string name(type.name());
  if (type != kUpdateScreen) co_return co_await AssetMgr::Instance().LoadGameObject(name);
  const AssetHandle handle = Packages::BuiltIn().LoadAsync<GameObject>(name);
  co_await handle;
  co_return handle.As<GameObject>();
}

void UIManager::InstantiateWindow(Ref<GameObject> gObj, TypeHandle windowName, bool /*show*/,
                                  Arguments args) {
  const auto warn = [&](std::string_view format) {
    DebugUtil::LogWarning(Format(format, windowName.name()));
  };
  if (!uiRootTransform) return warn("UIManager.InstantiateWindow : uiRoot not exist!!!!");
  if (!gObj) return warn("UIManager.InstantiateWindow : {0} Load Failed!!!!");
  if (GetWindow(windowName)) return warn("UIManager.InstantiateWindow : {0} exist!!!!");

  const ComponentType& screenClass = ScreenClass(windowName);
  const Ref<GameObject> copy = Instantiate(gObj);
  copy->SetName(std::string(windowName.name()));
  const Ref<UIPanelBase> panel = copy->AddComponent(screenClass).As<UIPanelBase>();
  panel->mArgs = std::move(args);
  mUIWindows.insert_or_assign(windowName, panel);
  PutOnLayer(*panel);

  if (const auto pending = mUILoading.extract(windowName)) {
    panel->SetActive(pending.mapped());
    GameEvent::Send(kShowWindowEvent, windowName, pending.mapped());
  }
}

const ComponentType& UIManager::ScreenClass(TypeHandle windowName) {
  if (windowName == kUpdateScreen || !ClientProxy::GameAss()) return ComponentType::Of<PatchLogic>();
  const std::string name = fmt::format("{}{}", CodeModule::kScreenPrefix, windowName.name());
  const ComponentType* screenClass = ClientProxy::GameAss()->FindComponent(name);
  if (!screenClass) Fail("the game-logic module has no screen {}", name);
  return *screenClass;
}

void UIManager::PutOnLayer(UIPanelBase& panel) const {
  const int layer = GetLayerOfType(panel.GetType());
  if (layer < 1 || layer > kLayerCount || !layers[layer - 1]) {
    Fail("there is no layer {} for {}", layer, panel.GetType().name());
  }
  panel.object().SetParent(layers[layer - 1], false);
  panel.object().SetLocalPosition({0, 0});
}

int UIManager::GetLayerOfType(TypeHandle type) {
  if (type == kUpdateScreen) return kUpdateScreenLayer;
  if (ClientProxy::panelLayerDelegate().empty()) Fail("nothing tells the layer of {}", type.name());
  int layer = 0;
  for (const auto& layerOf : ClientProxy::panelLayerDelegate()) layer = layerOf(type);
  return layer;
}

Ref<UIPanelBase> UIManager::GetWindow(TypeHandle type) const {
  const auto entry = mUIWindows.find(type);
  return entry == mUIWindows.end() ? nullptr : entry->second;
}

bool UIManager::IsWindowShow(TypeHandle type) const {
  const Ref<UIPanelBase> panel = GetWindow(type);
  return panel && panel->object().activeSelf();
}

bool UIManager::IsAllWindowClose() const {
  const auto counts = [this](TypeHandle type) { return std::ranges::count(mGuideIgnoreWindow, type) == 0; };
  return std::ranges::none_of(
             mUIWindows,
             [&](const auto& entry) { return counts(entry.first) && IsWindowShow(entry.first); }) &&
         std::ranges::none_of(mUILoading,
                              [&](const auto& entry) { return counts(entry.first) && entry.second; });
}

bool UIManager::InstantiatePrefab(Ref<GameObject> gObj, Ref<GameObject> parent) {
  if (!gObj || !parent) {
    DebugUtil::LogWarning(Format("UIManager.InstantiatePrefab Failed: {0} = null", gObj ? "parent" : "gObj"));
    return false;
  }
  SceneUtil::CreateGameObject(gObj, parent)->SetName(gObj->name());
  return true;
}

void UIManager::OnAtlasRequest(std::string_view tag,
                               const std::function<void(AssetPtr<SpriteAtlas>)>& callback) {
  const auto atlas = AssetMgr::Instance().LoadAssetSync<SpriteAtlas>(std::filesystem::path(tag).stem());
  if (callback) callback(atlas);
}

Task<AssetPtr<SpriteAtlas>> UIManager::LoadSpriteAtlas(std::string name) {
  return AssetMgr::Instance().LoadAssetAsync<SpriteAtlas>(std::move(name));
}

// A copy, since a screen's steps may open others.
std::vector<Ref<UIPanelBase>> UIManager::Windows() const {
  std::vector<Ref<UIPanelBase>> windows;
  for (const auto& [type, panel] : mUIWindows) {
    if (panel) windows.push_back(panel);
  }
  return windows;
}

void UIManager::DestoryWindow(Ref<UIPanelBase> panel) {
  if (!panel) return;
  mUIWindows.erase(panel->GetType());
  Destroy(panel->gameObject());
}

void UIManager::DestoryWindow(TypeHandle type) { DestoryWindow(GetWindow(type)); }

Task<> UIManager::ClearCache(std::function<bool(TypeHandle)> notDestroyFunc) {
  std::vector<Ref<UIPanelBase>> stale = Windows();
  std::erase_if(stale, [&](const Ref<UIPanelBase>& panel) {
    return !IsEvictable(*panel) || std::ranges::count(mClosedAllUI, panel) > 0 ||
           (notDestroyFunc && notDestroyFunc(panel->GetType())) ||
           Time::real() - panel->closedTime < panel->mAutoTime;
  });
  for (const Ref<UIPanelBase>& panel : stale) {
    // It may have been shown again while the earlier ones went.
    if (panel && IsEvictable(*panel)) DestoryWindow(panel);
    co_await NextFrame();
  }
  co_await NextFrame();
}

void UIManager::ClearCacheImmediate() {
  for (const Ref<UIPanelBase>& panel : Windows()) {
    if (IsEvictable(*panel)) DestoryWindow(panel);
  }
}

void UIManager::CloseAllUI() {
  mClosedAllUI.clear();
  for (const Ref<UIPanelBase>& panel : Windows()) {
    if (panel->closing || !panel->object().activeSelf()) continue;
    panel->SetActive(false);
    mClosedAllUI.push_back(panel);
  }
}

void UIManager::ShowAllUI() {
  for (const Ref<UIPanelBase>& panel : std::exchange(mClosedAllUI, {})) {
    if (panel) panel->SetActive(true);
  }
}

void UIManager::RemoveAllUI() {
  for (const Ref<UIPanelBase>& panel : Windows()) Destroy(panel->gameObject());
  mUIWindows.clear();
}

void UIManager::DisableAllWindow() {
  for (const Ref<UIPanelBase>& panel : Windows()) ShowWindow(panel, false, {});
}

bool UIManager::IsInSaveWindow(const std::vector<std::string>& asName) const {
  return !asName.empty() && std::ranges::count(lstBackWindow, asName) > 0;
}
