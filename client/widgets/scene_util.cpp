#include "client/widgets/scene_util.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "client/assets/asset_loader.h"
#include "client/util/static_string_helper.h"
#include "engine/assets/material.h"
#include "engine/device/random.h"
#include "engine/ui/layout.h"

namespace SceneUtil {
namespace {

const std::string kGrayMaterial = "mat_gray";

}  // namespace

Ref<GameObject> FindChildByName(Ref<GameObject> root, std::string_view name) {
  if (!root) return {};
  for (const auto& child : root->children()) {
    if (child->name() == name) return child.get();
    if (const Ref<GameObject> found = FindChildByName(child.get(), name)) return found;
  }
  return {};
}

Ref<Component> GetComponent(const ComponentType& type, Ref<GameObject> go) {
  if (!go) return {};
  const auto found = std::ranges::find(go->components(), type.handle, &Component::GetType);
  return found == go->components().end() ? nullptr : found->get();
}

Ref<Component> FindChildComponent(const ComponentType& type, Ref<GameObject> obj, std::string_view path) {
  return GetComponent(type, obj->Find(path));
}

void SetText(Ref<Text> text, std::string_view desc) {
  if (text) text->SetText(StaticStringHelper::GetValue(desc));
}

void SetText(Ref<GameObject> go, std::string_view desc) { SetText(GetComponent<Text>(go), desc); }

void SetChildText(Ref<GameObject> go, const std::vector<std::pair<std::string, std::string>>& texts) {
  for (const auto& [path, desc] : texts) SetChildText(go, path, desc);
}

void SetButtonText(Ref<Button> button, std::string desc) {
  button->gameObject()->Child("Text")->GetComponent<Text>()->SetText(std::move(desc));
}

void SetButtonText(Ref<GameObject> button, std::string desc) {
  SetButtonText(button->GetComponent<Button>(), std::move(desc));
}

void AddButtonClick(Ref<Button> button, Action action) {
  button->onClick.RemoveAllListeners();
  if (action) button->onClick.AddListener(std::move(action));
}

void AddButtonClick(Ref<GameObject> o, Action action) {
  if (const Ref<Button> button = o->GetComponent<Button>()) AddButtonClick(button, std::move(action));
}

Task<> SetImageGray(AssetLoader* loader, Ref<Image> image, bool isGray) {
  const Task<AssetPtr<Material>> load = loader ? loader->LoadAssetAsync<Material>(kGrayMaterial)
                                               : AssetMgr::Instance().LoadAssetAsync<Material>(kGrayMaterial);
  const AssetPtr<Material> gray = co_await load;
  if (image) image->material = isGray ? gray : nullptr;
}

void SetButtonGray(Ref<Button> button, bool /*sure*/, std::string grayText) {
  button->GetComponent<Image>()->material = AssetMgr::Instance().LoadAssetSync<Material>(kGrayMaterial);
  if (!grayText.empty()) SetButtonText(button, std::move(grayText));
}

Ref<GameObject> Instantiate(Ref<GameObject> go) { return go ? ::Instantiate(go) : nullptr; }

Ref<GameObject> CreateGameObject(Ref<GameObject> original, Ref<GameObject> parent) {
  const Ref<GameObject> copy = CopyGameObject(original, parent);
  copy->SetLocalPosition({0, 0});
  copy->SetLocalScale(1);
  copy->SetActive(true);
  return copy;
}

Ref<GameObject> CreateGameObjectDontInitPositionAndScale(Ref<GameObject> original, Ref<GameObject> parent) {
  const Ref<GameObject> copy = ::Instantiate(original);
  if (parent) copy->SetParent(parent);
  copy->SetActive(true);
  return copy;
}

// Made at the root first, so that a copy of an active template is bound even under a hidden parent.
Ref<GameObject> CopyGameObject(Ref<GameObject> original, Ref<GameObject> parent) {
  const Ref<GameObject> copy = ::Instantiate(original);
  if (parent) copy->SetParent(parent, false);
  return copy;
}

Ref<Component> GetOrAddComponent(const ComponentType& type, Ref<GameObject> go) {
  const Ref<Component> existing = GetComponent(type, go);
  return existing ? existing : go->AddComponent(type);
}

void RemoveComponent(const ComponentType& type, Ref<GameObject> go) { Destroy(GetComponent(type, go)); }

void SetLayer(Ref<GameObject> go, int layer) {
  if (!go) return;
  go->SetLayer(layer);
  for (const auto& child : go->children()) SetLayer(child.get(), layer);
}

void SetGameObjectActive(Ref<GameObject> go, bool active) {
  if (go) go->SetActive(active);
}

void ForceRebuildContentSize(Ref<GameObject> content) {
  for (const Ref<SizeFitter>& fitter : content->GetComponentsInChildren<SizeFitter>()) {
    LayoutController::RebuildNow(fitter->gameObject());
  }
}

int RandomRangeInt(int min, int max) { return RandomGenerator().Range(min, max); }

float RandomRangeFloat(float min, float max) { return RandomGenerator().Range(min, max); }

Vec2 RandomInsideCircle(float radius) {
  // The root spreads the points evenly over the area.
  const float distance = radius * std::sqrt(RandomRangeFloat(0, 1));
  return Affine::From({0, 0}, RandomRangeFloat(0, 360), {1, 1}) * Vec2(distance, 0);
}

int GetHashCodeByString(std::string_view text) {
  return static_cast<int>(std::hash<std::string_view>()(text));
}

std::vector<std::string> GetRegexMatchGroups(const std::string& pattern, const std::string& input) {
  std::smatch match;
  std::regex_search(input, match, std::regex(pattern));
  return {match.begin(), match.end()};
}

void SetMaterialVector3(Material& material, int nameId, glm::vec3 vector) {
  material.SetVector(nameId, {vector, 0});
}

void GetVector2Data(Vec2 vector, float& x, float& y) {
  x = vector.x;
  y = vector.y;
}

void GetVectorData(Vec2 vector, float& x, float& y, float& z) {
  GetVector2Data(vector, x, y);
  z = 0;
}

bool GetTouchByFingerId(int fingerId, Input::Touch& touch) {
  const auto found = std::ranges::find(Input::touches(), fingerId, &Input::Touch::fingerId);
  touch = found == Input::touches().end() ? Input::Touch{} : *found;
  return found != Input::touches().end();
}

}  // namespace SceneUtil
