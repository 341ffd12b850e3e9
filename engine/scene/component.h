// Behaviour or looks attached to a GameObject, with the life cycle that the frame loop drives.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/field_list.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "engine/scene/type_handle.h"

class Component;
class GameObject;

// How to make a component of one class.
struct ComponentType {
  TypeHandle handle;
  std::unique_ptr<Component> (*make)();
  bool updates;

  template <class T>
  static const ComponentType& Of();
};

// A subclass needs a public default constructor. It has no object yet in there: set up in Created().
class Component : public Object {
 public:
  Ref<GameObject> gameObject() const;
  // The same object, for code that runs many times a frame.
  GameObject& object() const { return *_object; }
  const ComponentType& componentType() const { return *_type; }
  // Its run-time class.
  TypeHandle GetType() const { return _type->handle; }

  // Another component of the same object, or an empty Ref.
  template <class T>
  Ref<T> GetComponent() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene.
  bool live() const { return _live; }
  // Lets a higher floor pick out its own classes without a cast, in walks that run every frame.
  uint8_t role() const { return _role; }

  // A routine is a task that also ends when the object is deactivated. A task that it awaits goes on.
  void StartRoutine(Task<> routine);
  void StopAllRoutines();

  // The fields that a template may set and a copy takes over. An override starts with its base's.
  virtual void DeclareFields(FieldList& fields) { fields.Add("enabled", _enabled); }

  // Every frame while live. An override never needs to call this one.
  virtual void Update(float /*deltaTime*/) {}

 protected:
  void SetRole(uint8_t role) { _role = role; }

  // Once, when the object is first active in the scene. Children come before their parents.
  virtual void Created() {}
  // Whenever the component turns live.
  virtual void Enabled() {}
  // Once, after the callback that first made it live has returned, and before its first Update.
  virtual void Started() {}
  // Whenever it stops being live, also on the way to its destruction.
  virtual void Disabled() {}
  // Once, if it was created. The end of the run calls neither this nor Disabled.
  virtual void Destroyed() {}
  // A call by name through GameObject::Send. A component ignores the names that it does not know.
  virtual void Receive(std::string_view /*operation*/, const std::any& /*argument*/) {}
  virtual void FocusChanged(bool /*focused*/) {}

 private:
  friend class GameObject;
  friend class Scene;

  // Runs the steps that bring the component in line with its own switch and its object's activity.
  void Sync();
  void Retire();

  GameObject* _object = nullptr;
  const ComponentType* _type = nullptr;
  std::vector<Task<>> _routines;
  uint8_t _role = 0;
  bool _enabled = true;
  bool _live = false;
  bool _created = false;
  bool _started = false;
  bool _updating = false;  // It is on the scene's update list.
  bool _retired = false;
};

template <class T>
const ComponentType& ComponentType::Of() {
  constexpr bool kInheritsUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)(float)>;
  };
  static constexpr ComponentType kType{TypeHandle::Of<T>(),
                                       []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                       !kInheritsUpdate};
  return kType;
}

// The component classes that templates may name.
namespace ComponentRegistry {

void Register(std::string_view name, const ComponentType& type);
template <class T>
void Register(std::string_view name) {
  Register(name, ComponentType::Of<T>());
}
// Under the class's own name.
template <class... Components>
void RegisterAll() {
  (Register<Components>(TypeHandle::Of<Components>().name()), ...);
}
const ComponentType* Find(std::string_view name);

}  // namespace ComponentRegistry
