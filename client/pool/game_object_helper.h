// Pools of inactive objects by name, so that list rows can be used again.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/namespaces.h"
#include "client/singletons/component_singleton.h"

namespace Kestrin::Runtime {

// One pool: a holder object and the stack of objects under it.
class PoolData {
 public:
  // Shared by every pool; the newest one sets it. A pool takes one object more than this.
  static int& Capacity();

  PoolData(Ref<GameObject> first, Ref<GameObject> root, int capacity);

  Ref<GameObject> ParentObject() const { return _parentObject; }
  int Count() const { return static_cast<int>(_stack.size()); }

  void Push(Ref<GameObject> obj);
  // The newest object, active and at the scene's root.
  Ref<GameObject> Get();
  void Release() { Destroy(_parentObject); }

 private:
  Ref<GameObject> _parentObject;
  std::vector<Ref<GameObject>> _stack;
};

class GameObjectHelper : public ComponentSingleton<GameObjectHelper> {
 public:
  using Callback = std::function<void(Ref<GameObject>)>;

  static constexpr int kDefaultCapacity = 100;

  // A pooled object, or else a new copy of the template of that name, named after it.
  Ref<GameObject> Get(const std::string& objectName, const Callback& callback = {});
  // A missing template ends silently.
  Task<> GetAsync(std::string objectName, Callback callback);

  void Push(const std::string& objectName, Ref<GameObject> ret);
  void Push(Ref<GameObject> ret) { Push(ret->name(), ret); }
  // Does nothing when the name already has a pool.
  void RegisterPool(const std::string& objectName, Ref<GameObject> ret, int capacity);
  void RegisterPool(Ref<GameObject> ret, int capacity) { RegisterPool(ret->name(), ret, capacity); }

  // Destroys the pool with its objects.
  void Release(const std::string& objectName);
  // Forgets every pool and destroys nothing.
  void Clear() { _poolDictionary.clear(); }

 private:
  Ref<GameObject> TakePooled(const std::string& objectName);

  std::map<std::string, PoolData> _poolDictionary;
};

}  // namespace Kestrin::Runtime
