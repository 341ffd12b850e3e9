/*
 * Keeps inactive objects in stacks by name and hands them out again before it copies a template. A
 * request tries the pool first and then AssetMgr; the first object returned under a name makes
 * that pool. All pools share one capacity, so making a pool changes the limit of the others too.
 */
#include "client/pool/game_object_helper.h"

#include "client/assets/asset_mgr.h"

namespace Kestrin::Runtime {
namespace {

Ref<GameObject> CopyNamed(Ref<GameObject> original, const std::string& name) {
  if (!original) Fail("cannot copy the missing template {}", name);
  const Ref<GameObject> copy = Instantiate(original);
  // Push without a name files an object under its own name, so the copy must carry the pool's key.
  copy->SetName(name);
  return copy;
}

}  // namespace

int& PoolData::Capacity() {
  struct Shared {
    int capacity = GameObjectHelper::kDefaultCapacity;
  };
  return RunLocal<Shared>().capacity;
}

PoolData::PoolData(Ref<GameObject> first, Ref<GameObject> root, int capacity)
    : _parentObject(GameObject::Create(first->name(), root)) {
  // Set first, because Push checks against it.
  Capacity() = capacity;
  Push(first);
}

void PoolData::Push(Ref<GameObject> obj) {
  // Tested before anything changes, so a refused object stays as it was. With a capacity of 100, a
  // pool of 100 still takes one and a pool of 101 fails.
  if (Count() > Capacity()) Fail("Kestrin Pool:{0} Over Max Count:{1}", obj->name(), Count());
  obj->SetActive(false);
  _stack.push_back(obj);
  obj->SetParent(_parentObject);
}

Ref<GameObject> PoolData::Get() {
  if (_stack.empty()) Fail("the pool {} is empty", _parentObject->name());
  const Ref<GameObject> obj = _stack.back();
  _stack.pop_back();
  obj->SetActive(true);
  obj->SetParent(nullptr);
  return obj;
}

Ref<GameObject> GameObjectHelper::TakePooled(const std::string& objectName) {
  const auto pool = _poolDictionary.find(objectName);
  // An empty pool counts as no pool, which keeps PoolData::Get from failing.
  return pool != _poolDictionary.end() && pool->second.Count() > 0 ? pool->second.Get() : nullptr;
}

Ref<GameObject> GameObjectHelper::Get(const std::string& objectName, const Callback& callback) {
  Ref<GameObject> obj = TakePooled(objectName);
  if (!obj) obj = CopyNamed(AssetMgr::Instance().LoadAssetSync<GameObject>(objectName), objectName);
  if (callback) callback(obj);
  return obj;
}

// Name and callback are held by value, since the caller's own may be gone when the load resumes.
Task<> GameObjectHelper::GetAsync(std::string objectName, Callback callback) {
  Ref<GameObject> obj = TakePooled(objectName);
  if (!obj) {
    const Ref<GameObject> original = co_await AssetMgr::Instance().LoadGameObject(objectName);
    if (!original) co_return;
    obj = CopyNamed(original, objectName);
  }
  if (callback) callback(obj);
}

void GameObjectHelper::Push(const std::string& objectName, Ref<GameObject> ret) {
  if (const auto pool = _poolDictionary.find(objectName); pool != _poolDictionary.end()) {
    pool->second.Push(ret);
  } else {
    RegisterPool(objectName, ret, kDefaultCapacity);
  }
}

void GameObjectHelper::RegisterPool(const std::string& objectName, Ref<GameObject> ret, int capacity) {
  // For a known name try_emplace builds no PoolData, so the shared capacity and ret are left
  // alone.
  _poolDictionary.try_emplace(objectName, ret, gameObject(), capacity);
}

void GameObjectHelper::Release(const std::string& objectName) {
  if (auto pool = _poolDictionary.extract(objectName)) pool.mapped().Release();
}

}  // namespace Kestrin::Runtime
