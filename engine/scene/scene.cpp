/*
 * Keeps the queues behind each frame's start, update and destroy steps. The queues hold Refs, so
 * an entry whose target has gone is skipped. Doom only marks and queues; DestroyDoomed later
 * retires the components and frees the memory.
 */
#include "engine/scene/scene.h"

#include "engine/base/run_local.h"

namespace {

// For walks whose callbacks may change the list.
template <class T>
std::vector<Ref<T>> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<Ref<T>> refs;
  refs.reserve(owned.size());
  for (const auto& item : owned) refs.emplace_back(item.get());
  return refs;
}

}  // namespace

Scene::Scene() { _top._activeInHierarchy = true; }

Scene& Scene::Get() { return RunLocal<Scene>(); }

// Dooming leaves the root list intact during the walk, and old roots stay beside the new ones
// until DestroyDoomed. Renaming drops the suffix: "Menu(Clone)" becomes "Menu" again.
void Scene::Load(Ref<GameObject> scene) {
  for (const auto& root : _top._children) {
    if (!root->_kept) Doom(root.get());
  }
  for (const auto& original : scene->children()) Instantiate(original.get())->SetName(original->name());
}

void Scene::SetFocus(bool focused) {
  for (const Ref<Component>& component : _top.GetComponentsInChildren<Component>()) {
    if (component->_live) Guarded([&] { component->FocusChanged(focused); });
  }
}

// A component may be queued twice for starting, since _started is checked again there; _updating
// keeps it to one update entry.
void Scene::Schedule(Component& component) {
  if (!component._started) _starting.emplace_back(&component);
  if (component._type->updates && !std::exchange(component._updating, true))
    _updating.emplace_back(&component);
}

void Scene::Doom(Ref<GameObject> object) {
  // The parent test turns away the top itself and anything already detached.
  if (object && object->_parent && !std::exchange(object->_dying, true)) _doomedObjects.push_back(object);
}

void Scene::Doom(Ref<Component> component) { _doomedComponents.push_back(component); }

void Scene::StartComponents() {
  while (!_starting.empty()) {
    for (const Ref<Component>& component : std::exchange(_starting, {})) {
      // One that is not live is dropped with _started still false, so a later Schedule can queue
      // it again.
      if (!component || !component->_live || std::exchange(component->_started, true)) continue;
      Guarded([&] { component->Started(); });
    }
  }
}

void Scene::UpdateComponents(float deltaTime) {
  // Updates may append to the list: the fixed count leaves newcomers for the next call, and
  // indexing survives reallocation.
  const size_t count = _updating.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = _updating[i].get();
    if (component && component->_live && component->_started) Guarded([&] { component->Update(deltaTime); });
  }
  std::erase_if(_updating, [](const Ref<Component>& component) {
    // Clearing the flag lets Schedule add the component again.
    if (component && !component->_live) component->_updating = false;
    return !component || !component->_updating;
  });
}

void Scene::DestroyDoomed() {
  // Retiring may doom more, so this repeats until both queues are empty.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) Remove(*component);
    }
    for (const Ref<GameObject>& object : std::exchange(_doomedObjects, {})) {
      if (object) Remove(*object);
    }
  }
}

// Parents come first, so that one can still move a child to safety.
void Scene::Retire(GameObject& object) {
  for (const Ref<Component>& component : Snapshot(object._components)) component->Retire();
  for (const Ref<GameObject>& child : Snapshot(object._children)) {
    if (child->_parent == &object) Retire(*child);
  }
}

void Scene::Remove(GameObject& object) {
  object._retiring = true;
  object.RefreshActivity();
  Retire(object);
  // The returned owner is dropped here, which frees the object and whatever is still under it.
  object.Detach();
}

void Scene::Remove(Component& component) {
  component.Retire();
  // Fetched before the erase, which destroys the component.
  GameObject& object = component.object();
  std::erase_if(object._components, [&](const auto& owned) { return owned.get() == &component; });
  object.Touch();
}

void Scene::Discard() {
  while (!_top._children.empty()) _top._children.back()->Detach();
}
