// Base of the managers that live in the scene: one component, on an object named after its class.
#pragma once

#include "engine/base/run_local.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

template <class T>
class ComponentSingleton : public Component {
 public:
  // One found in the scene lives as long as that scene; one made here is kept across scenes.
  static T& Instance() {
    if (!instance()) instance() = FindOrCreate();
    return *instance();
  }
  static T& Active() { return Instance(); }
  static bool IsValid() { return static_cast<bool>(instance()); }
  static void Release() { instance() = nullptr; }

  // A second copy destroys its own object.
  bool CheckInstance() {
    if (this == &Instance()) return true;
    Destroy(gameObject());
    return false;
  }

  virtual int Priority() const { return 1; }
  int GetPriority() const { return Priority(); }
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

 protected:
  virtual void Init() {}

  void Created() override {
    if (CheckInstance()) Init();
  }
  void Destroyed() override { Release(); }

 private:
  struct Slot {
    Ref<T> _instance;
  };

  static Ref<T>& instance() { return RunLocal<Slot>()._instance; }

  static Ref<T> FindOrCreate() {
    const std::string name(TypeHandle::Of<T>().name());
    if (const Ref<T> found = Scene::Get().FindActiveComponent<T>()) {
      found->gameObject()->SetName(name);
      return found;
    }
    Ref<GameObject> home = GameObject::FindActive(name);
    if (!home) home = GameObject::Create(name);
    home->KeepAcrossScenes();
    return home->AddComponent<T>();
  }
};
