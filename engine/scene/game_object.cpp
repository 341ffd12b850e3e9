/*
 * Keeps the tree of objects, in which a parent owns its children, and carries changes through it.
 * Activity and sizes spread downwards, from RefreshActivity and RefreshRect, while Touch counts a
 * change on the object and on all its ancestors. Moving an object detaches it, attaches it
 * elsewhere and only then refreshes its activity, so its components hear of the finished move.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/scene.h"

GameObject::GameObject(std::string name, const Placement& placement)
    : _name(std::move(name)), _placement(placement), _size(placement.sizeDelta) {}

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
  return &Scene::Get().OrTop(parent).Adopt(std::make_unique<GameObject>(std::move(name)));
}

Ref<GameObject> GameObject::FindActive(std::string_view name) {
  // Level by level: what is looked up by name stands near the top.
  std::vector<GameObject*> queue{&Scene::Get().top()};
  // By index, since push_back may move the queue's storage.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (!child->_activeSelf) continue;
      // A dying object is no match itself, but its children are still searched.
      if (child->_name == name && !child->_dying) return child.get();
      queue.push_back(child.get());
    }
  }
  return {};
}

std::string GameObject::path() const { return parent() ? _parent->path() + "/" + _name : _name; }

void GameObject::SetActive(bool active) {
  if (active == _activeSelf) return;
  _activeSelf = active;
  Touch();
  RefreshActivity();
}

// The whole subtree takes its new state before any component hears of it.
void GameObject::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const Ref<Component>& component : affected) component->Sync();
}

// Stops where the state stays the same, since what lies below depends on it only through this
// object. Children add their components before their parent does, which sets the order of the
// callbacks.
void GameObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = _activeSelf && !_retiring && _parent && _parent->_activeInHierarchy;
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& child : _children) child->SpreadActivity(affected);
  for (const auto& component : _components) affected.emplace_back(component.get());
}

// An object directly under the scene's top reports no parent, so paths start below the top and
// ".." from there finds nothing.
Ref<GameObject> GameObject::parent() const { return _parent == &Scene::Get().top() ? nullptr : _parent; }

Ref<GameObject> GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) Fail("{} has no child {}", path(), index);
  return _children[index].get();
}

GameObject* GameObject::FindChild(std::string_view name) {
  if (name == ".") return this;
  if (name == "..") return parent().get();
  for (const auto& child : _children) {
    if (child->_name == name && !child->_dying) return child.get();
  }
  return nullptr;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
  GameObject* found = this;
  while (found && !path.empty()) {
    // Without a slash, find gives npos, which is cut to the length left. "a/b" looks up "a", drops
    // two characters, then looks up "b" and ends empty. An empty path finds the object itself.
    const size_t length = std::min(path.find('/'), path.size());
    found = found->FindChild(path.substr(0, length));
    path.remove_prefix(std::min(length + 1, path.size()));
  }
  return found;
}

Ref<GameObject> GameObject::Child(std::string_view path) {
  const Ref<GameObject> child = Find(path);
  if (!child) Fail("{} has no child {}", this->path(), path);
  return child;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void GameObject::SetParent(Ref<GameObject> parent, bool keepWorld) {
  GameObject& target = Scene::Get().OrTop(parent);
  if (!_parent) Fail("{} is not in the scene", _name);
  if (target.IsWithin(*this)) Fail("{} cannot be put under itself", path());
  // Taken while the object still hangs under its old parent, whose transforms are part of its
  // world pose. Under an unturned, unscaled target at x = 10, an object at world x = 15 gets local
  // x = 5.
  const Affine pose = target.worldTransform().Inverse() * worldTransform();
  target.Attach(Detach());
  if (keepWorld) {
    SetLocalPosition(pose.origin);
    SetLocalRotation(pose.degrees());
    SetLocalScale(pose.scale());
  }
  // Until here the object keeps its old activity, so a move between two active parents disables
  // and enables nothing.
  RefreshActivity();
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
  GameObject& adopted = *child;
  Attach(std::move(child));
  adopted.RefreshActivity();
  return adopted;
}

void GameObject::Attach(std::unique_ptr<GameObject> child) {
  child->_parent = this;
  // The parent must be set by now, as RefreshRect measures against it.
  _children.emplace_back(std::move(child))->RefreshRect();
  Touch();
}

std::unique_ptr<GameObject> GameObject::Detach() {
  const auto place = _parent->_children.begin() + siblingIndex();
  // Moved out before the erase, which would otherwise destroy the object.
  std::unique_ptr<GameObject> self = std::move(*place);
  _parent->_children.erase(place);
  std::exchange(_parent, nullptr)->Touch();
  return self;
}

int GameObject::siblingIndex() const {
  if (!_parent) return 0;
  const Children& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                          siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  Children& siblings = _parent->_children;
  const auto from = siblings.begin() + siblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, _parent->childCount() - 1);
  // Only the stretch between the two places shifts. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  _parent->Touch();
}

void GameObject::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(_parent->childCount() - 1);
}

void GameObject::Touch() {
  for (GameObject* object = this; object; object = object->_parent) ++object->_revision;
}

void GameObject::SetPlacement(const Placement& placement) {
  const bool pivotMoved = placement.pivot != _placement.pivot;
  _placement = placement;
  RefreshRect();
  if (!pivotMoved) return;
  // RefreshRect goes on to the children only when the size changes, yet their anchor points also
  // hang on where this rect starts.
  for (const auto& child : _children) child->RefreshRect();
}

void GameObject::SetPivot(Vec2 pivot) {
  // The anchor point moves with the pivot, so the position is read before and put back after.
  const Vec2 position = localPosition();
  Placement placement = _placement;
  placement.pivot = pivot;
  SetPlacement(placement);
  SetLocalPosition(position);
}

void GameObject::SetSize(Vec2 size) {
  const Vec2 parentSize = _parent ? _parent->_size : Vec2(0);
  // The inverse of the sum in RefreshRect: in a parent 200 wide, anchors at 0.25 and 0.75 span
  // 100, so a width of 150 needs a sizeDelta of 50.
  _placement.sizeDelta = size - parentSize * (_placement.anchorMax - _placement.anchorMin);
  RefreshRect();
}

void GameObject::RefreshRect() {
  const Rect outer = _parent ? _parent->rect() : Rect{};
  const Vec2 span = outer.size() * (_placement.anchorMax - _placement.anchorMin);
  // Set before the early return, since a resized parent can move the anchor point of a child whose
  // own size stays.
  _anchorPoint = outer.min + outer.size() * _placement.anchorMin + span * _placement.pivot;
  const Vec2 size = span + _placement.sizeDelta;
  if (size == _size) return;
  _size = size;
  Touch();
  for (const auto& child : _children) child->RefreshRect();
}

void GameObject::SetWorldPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Affine GameObject::worldTransform() const {
  return _parent ? _parent->worldTransform() * localTransform() : localTransform();
}

Ref<Component> GameObject::AddComponent(const ComponentType& type) {
  Component& component = *_components.emplace_back(type.make());
  // Both are set before Sync, which reads the object and may run Created() and Enabled() before
  // this returns.
  component._object = this;
  component._type = &type;
  Touch();
  component.Sync();
  return &component;
}

void GameObject::Send(std::string_view operation, const std::any& argument) {
  // A receiver may add components; those do not hear the call.
  const size_t count = _components.size();
  // By index, since an added component may move the vector's storage.
  for (size_t i = 0; i < count; ++i) _components[i]->Receive(operation, argument);
}

void Destroy(Ref<GameObject> object) { Scene::Get().Doom(object); }

void Destroy(Ref<Component> component) { Scene::Get().Doom(component); }
