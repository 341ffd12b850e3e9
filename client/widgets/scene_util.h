// Short ways to find children, set texts, bind buttons and copy templates. Paths are slash-separated.
#pragma once

#include <glm/vec3.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/util/format.h"
#include "client/widgets/raycast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

class AssetLoader;
class Material;

namespace SceneUtil {

// Lookup. What is not there is an empty Ref.

inline Ref<GameObject> FindChild(Ref<GameObject> obj, std::string_view path) { return obj->Find(path); }
// Depth first; the root itself does not count.
Ref<GameObject> FindChildByName(Ref<GameObject> root, std::string_view name);

template <class T>
Ref<T> GetComponent(Ref<GameObject> go) {
  return go ? go->GetComponent<T>() : Ref<T>();
}
// Of exactly that class.
Ref<Component> GetComponent(const ComponentType& type, Ref<GameObject> go);

template <class T>
std::vector<Ref<T>> GetComponentsInChildren(Ref<GameObject> go) {
  return go ? go->GetComponentsInChildren<T>() : std::vector<Ref<T>>();
}

template <class T>
Ref<T> FindChildComponent(Ref<GameObject> obj, std::string_view path) {
  return GetComponent<T>(obj->Find(path));
}
Ref<Component> FindChildComponent(const ComponentType& type, Ref<GameObject> obj, std::string_view path);

// Texts. A text, or a number's, is shown translated when it is a term. A missing widget is ignored.

void SetText(Ref<Text> text, std::string_view desc);
void SetText(Ref<GameObject> go, std::string_view desc);
template <class Number>
requires std::is_arithmetic_v<Number>
void SetText(Ref<Text> text, Number value) { SetText(text, ToText(value)); }
// This form only formats; it translates nothing.
template <class First, class... Rest>
void SetText(Ref<Text> text, std::string_view desc, const First& first, const Rest&... rest) {
  if (text) text->SetText(Format(desc, first, rest...));
}

template <class Value>
void SetChildText(Ref<GameObject> go, std::string_view path, const Value& desc) {
  SetText(go->Find(path), ToText(desc));
}
// Pairs of path and text.
void SetChildText(Ref<GameObject> go, const std::vector<std::pair<std::string, std::string>>& texts);

// Untranslated, on the button's child "Text".
void SetButtonText(Ref<Button> button, std::string desc);
void SetButtonText(Ref<GameObject> button, std::string desc);

// Buttons. A binding replaces the button's earlier one and plays no sound.

void AddButtonClick(Ref<Button> button, Action action);
// Does nothing for an object without a button.
void AddButtonClick(Ref<GameObject> o, Action action);

// Greying. It shows once the material has been loaded.

Task<> SetImageGray(AssetLoader* loader, Ref<Image> image, bool isGray);
inline Task<> SetImageGray(Ref<Image> image, bool isGray) { return SetImageGray(nullptr, image, isGray); }
// Greys the button at once, whatever `sure` is.
void SetButtonGray(Ref<Button> button, bool sure, std::string grayText);

// Copies.

// Empty for an empty `go`.
Ref<GameObject> Instantiate(Ref<GameObject> go);
// Active, at the parent's origin, at scale 1.
Ref<GameObject> CreateGameObject(Ref<GameObject> original, Ref<GameObject> parent);
// Active, and in the world where the original is in its parent.
Ref<GameObject> CreateGameObjectDontInitPositionAndScale(Ref<GameObject> original, Ref<GameObject> parent);
// Placed, and active or not, like the original.
Ref<GameObject> CopyGameObject(Ref<GameObject> original, Ref<GameObject> parent);

// Objects and components.

template <class T>
Ref<T> GetOrAddComponent(Ref<GameObject> go) {
  const Ref<T> existing = go->GetComponent<T>();
  return existing ? existing : go->AddComponent<T>();
}
template <class T>
Ref<T> GetOrAddComponent(Ref<Component> component) {
  return GetOrAddComponent<T>(component->gameObject());
}
Ref<Component> GetOrAddComponent(const ComponentType& type, Ref<GameObject> go);

template <class T>
void RemoveComponent(Ref<GameObject> go) {
  Destroy(Ref<Component>(go->GetComponent<T>()));
}
void RemoveComponent(const ComponentType& type, Ref<GameObject> go);

// Of the object and everything under it.
void SetLayer(Ref<GameObject> go, int layer);
void SetGameObjectActive(Ref<GameObject> go, bool active);
void ForceRebuildContentSize(Ref<GameObject> content);
inline bool SetAnimatorController(Ref<GameObject> /*go*/, std::string_view /*resPath*/) { return false; }

// Odds and ends.

// `max` itself never comes up.
int RandomRangeInt(int min, int max);
float RandomRangeFloat(float min, float max);
Vec2 RandomInsideCircle(float radius);

template <class T>
std::vector<T> CreateArray(int length) {
  return std::vector<T>(length);
}
int GetHashCodeByString(std::string_view text);
// Of the first match, the whole match first; none when nothing matches.
std::vector<std::string> GetRegexMatchGroups(const std::string& pattern, const std::string& input);
void SetMaterialVector3(Material& material, int nameId, glm::vec3 vector);
void GetVector2Data(Vec2 vector, float& x, float& y);
// The world is flat, so z is 0.
void GetVectorData(Vec2 vector, float& x, float& y, float& z);
bool GetTouchByFingerId(int fingerId, Input::Touch& touch);

}  // namespace SceneUtil
