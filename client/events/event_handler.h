// A function that listens to an event. It hears only sends of exactly its argument types (const and & aside),
// and nothing once its object is gone.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "client/namespaces.h"
#include "engine/scene/ref.h"

namespace Kestrin::Runtime {

// The arguments of one send, with their types.
class EventArguments {
 public:
  template <class... Args>
  using Values = std::tuple<const std::remove_cvref_t<Args>&...>;

  // `values` must outlive this.
  template <class... Args>
  explicit EventArguments(const std::tuple<const Args&...>& values)
      : _type(typeid(values)), _values(&values) {}

  // Null unless these are the types that were sent.
  template <class... Args>
  const Values<Args...>* As() const {
    return _type == typeid(Values<Args...>) ? static_cast<const Values<Args...>*>(_values) : nullptr;
  }

 private:
  std::type_index _type;
  const void* _values;
};

class EventHandler {
 public:
  template <class Target, class Class, class... Args>
  EventHandler(Target* target, void (Class::*method)(Args...))
      : EventHandler(target, IdentityOf(method), Adapt<Args...>(std::bind_front(method, target))) {}

  template <class Target, class Class, class... Args>
  EventHandler(Target* target, void (Class::*method)(Args...) const)
      : EventHandler(target, IdentityOf(method), Adapt<Args...>(std::bind_front(method, target))) {}

  template <class... Args>
  EventHandler(void (*function)(Args...))
      : EventHandler(Owner::WholeRun(), IdentityOf(function), Adapt<Args...>(function)) {}

  // A lambda that names its parameter types. Such a handler equals only its own copies.
  template <class Lambda>
  static EventHandler Of(Owner owner, Lambda lambda) {
    return OfFunction(owner, std::function(std::move(lambda)));
  }

  bool alive() const { return _owner.alive(); }
  void Offer(const EventArguments& arguments) const {
    if (alive()) _call(arguments);
  }

  // The same function on the same object.
  bool operator==(const EventHandler& other) const {
    return _owner == other._owner && _identity == other._identity;
  }

 private:
  using Identity = std::array<uint64_t, 2>;
  using Call = std::function<void(const EventArguments&)>;

  EventHandler(Owner owner, Identity identity, Call call)
      : _owner(owner), _identity(identity), _call(std::move(call)) {}

  static Identity NewIdentity();

  template <class Pointer>
  static Identity IdentityOf(Pointer function) {
    Identity identity{};
    static_assert(sizeof function <= sizeof identity);
    std::memcpy(identity.data(), &function, sizeof function);
    return identity;
  }

  template <class... Args>
  static EventHandler OfFunction(Owner owner, std::function<void(Args...)> function) {
    return {owner, NewIdentity(), Adapt<Args...>(std::move(function))};
  }

  template <class... Args, class Function>
  static Call Adapt(Function function) {
    return [function = std::move(function)](const EventArguments& arguments) {
      if (const auto* values = arguments.As<Args...>()) std::apply(function, *values);
    };
  }

  Owner _owner;
  Identity _identity;
  Call _call;
};

}  // namespace Kestrin::Runtime
