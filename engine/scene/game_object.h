// A named node of the scene tree: a placed rectangle that owns its components and its children.
//
// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. The object's origin
// is its pivot; local positions are measured from the parent's origin, world positions from the screen's
// centre.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

struct Placement {
  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  Vec2 pivot{0.5F};
  Vec2 anchoredPosition{0};  // Of the pivot, from its place between the anchors.
  Vec2 sizeDelta{0};         // Added to the span between the anchors.
  Vec2 scale{1};
  float rotation = 0;  // Degrees, counter-clockwise.
};

class GameObject final : public Object {
 public:
  using Children = std::vector<std::unique_ptr<GameObject>>;

  // An object outside the scene, such as the root of a template: nothing under it is ever live.
  explicit GameObject(std::string name, const Placement& placement = {});

  // A new active object in the scene; at its root when `parent` is empty.
  static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});
  // The first object of that name that is active in the scene.
  static Ref<GameObject> FindActive(std::string_view name);

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the root down, for messages.
  std::string path() const;

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // Destroy was asked for this very object; it goes at the end of the frame.
  bool dying() const { return _dying; }
  // Spares a root object when another scene is loaded.
  void KeepAcrossScenes() { _kept = true; }
  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  // The tree.

  // Empty for a root.
  Ref<GameObject> parent() const;
  // In drawing order. Copy what you need before calling anything that may change the tree.
  const Children& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Ref<GameObject> GetChild(int index) const;
  // Follows "a/b/c" through the first child of each name that is not dying; "." and ".." work too.
  Ref<GameObject> Find(std::string_view path);
  // Like Find, for a child that must be there.
  Ref<GameObject> Child(std::string_view path);
  bool IsWithin(const GameObject& ancestor) const;
  // The object becomes the last child. Without `keepWorld` its placement is kept instead of its world pose.
  void SetParent(Ref<GameObject> parent, bool keepWorld = true);
  // Takes in an object from outside the scene.
  GameObject& Adopt(std::unique_ptr<GameObject> child);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Changes whenever a size, the activity or the children change here or further down, so that a layout
  // can tell when it has nothing to do. Touch() is for components whose own wanted size has changed.
  uint64_t revision() const { return _revision; }
  void Touch();

  // Placement.

  const Placement& placement() const { return _placement; }
  void SetPlacement(const Placement& placement);
  Vec2 anchoredPosition() const { return _placement.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { _placement.anchoredPosition = position; }
  Vec2 localPosition() const { return _anchorPoint + _placement.anchoredPosition; }
  void SetLocalPosition(Vec2 position) { _placement.anchoredPosition = position - _anchorPoint; }
  Vec2 worldPosition() const { return worldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  Vec2 localScale() const { return _placement.scale; }
  void SetLocalScale(Vec2 scale) { _placement.scale = scale; }
  void SetLocalScale(float scale) { _placement.scale = Vec2(scale); }
  float localRotation() const { return _placement.rotation; }
  void SetLocalRotation(float degrees) { _placement.rotation = degrees; }
  Vec2 pivot() const { return _placement.pivot; }
  // The origin stays where it is, so the rectangle moves.
  void SetPivot(Vec2 pivot);
  Vec2 size() const { return _size; }
  void SetSize(Vec2 size);
  // In the object's own space.
  Rect rect() const { return {-_size * _placement.pivot, _size * (1.0F - _placement.pivot)}; }

  Affine localTransform() const {
    return Affine::From(localPosition(), _placement.rotation, _placement.scale);
  }
  Affine worldTransform() const;
  Vec2 ToLocal(Vec2 worldPoint) const { return worldTransform().Inverse() * worldPoint; }
  Rect worldBounds() const { return worldTransform().Bounds(rect()); }

  // Components.

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  // On an object that is active in the scene, its Created and Enabled steps run inside the call.
  Ref<Component> AddComponent(const ComponentType& type);
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(AddComponent(ComponentType::Of<T>()).get());
  }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  // Those of this object and of its active descendants, parents first.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  // Offers a call by name to every component of this object.
  void Send(std::string_view operation, const std::any& argument);

 private:
  friend class Scene;

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    for (const auto& child : _children) {
      if (child->_activeSelf) child->Collect(found);
    }
  }

  GameObject* FindChild(std::string_view name);
  std::unique_ptr<GameObject> Detach();
  void Attach(std::unique_ptr<GameObject> child);
  void RefreshRect();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);

  std::string _name;
  GameObject* _parent = nullptr;  // For a root of the scene, the scene's own nameless top.
  Children _children;
  std::vector<std::unique_ptr<Component>> _components;
  Placement _placement;
  Vec2 _anchorPoint{0};
  Vec2 _size{0};
  uint64_t _revision = 0;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _dying = false;
  bool _retiring = false;  // Its destruction is under way.
  bool _kept = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return _object->GetComponent<T>();
}

// A copy of a template or of a live object, named "<name>(Clone)", with the original's placement under
// `parent` (at the scene's root when that is empty). References within the copied tree point into the copy.
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent = {});

// Takes effect at the end of the frame. Asking twice, or for nothing, is harmless.
void Destroy(Ref<GameObject> object);
void Destroy(Ref<Component> component);
