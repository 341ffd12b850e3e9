// How anything but its owner holds a scene object: a Ref turns false when its target is gone.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>

// Base of everything that a Ref can point at, or that a task, tween, timer or listener can be bound to.
class Object {
 public:
  // A slot is reused after its object is gone, under the next generation.
  struct Id {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool alive() const { return slot != 0 && _generations[slot] == generation; }
    auto operator<=>(const Id&) const = default;
  };

  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Id objectId() const { return _objectId; }

 private:
  static const uint32_t* _generations;

  Id _objectId;
};

[[noreturn]] void FailOnEmptyRef(const char* where);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::convertible_to<T*> Pointer>
  Ref(Pointer target) : _target(target), _id(target ? target->objectId() : Object::Id{}) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.get()), _id(other.id()) {}

  explicit operator bool() const { return _id.alive(); }
  T* get() const { return _id.alive() ? _target : nullptr; }
  T* operator->() const {
    if (!_id.alive()) [[unlikely]] {
      FailOnEmptyRef(__PRETTY_FUNCTION__);
    }
    return _target;
  }
  T& operator*() const { return *operator->(); }

  // Empty when the target is gone or is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  // A Ref keeps its identity after its target is gone, so it stays a valid key of a map.
  Object::Id id() const { return _id; }
  bool operator==(const Ref& other) const { return _id == other._id; }
  auto operator<=>(const Ref& other) const { return _id <=> other._id; }
  // Test a Ref as a bool: that also catches a target that is gone.
  bool operator==(std::nullptr_t) const = delete;

 private:
  T* _target = nullptr;
  Object::Id _id;
};

// What a task, tween, timer or listener is bound to. It ends when that object is gone.
class Owner {
 public:
  Owner(const Object* object) : _id(object->objectId()), _bound(true) {}
  template <class T>
  Owner(const Ref<T>& object) : _id(object.id()), _bound(true) {}

  // For work that belongs to no object.
  static Owner WholeRun() { return {}; }

  bool alive() const { return !_bound || _id.alive(); }
  bool operator==(const Owner&) const = default;

 private:
  Owner() = default;

  Object::Id _id;
  bool _bound = false;
};
