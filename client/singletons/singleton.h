// Base of the plain managers of which a run has one, made on first use.
#pragma once

#include <memory>

#include "engine/base/run_local.h"
#include "engine/scene/ref.h"

// T needs a public default constructor.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() {
    CreateInstance();
    return *slot();
  }
  static T& GetInstance() { return Instance(); }
  static void CreateInstance() {
    if (!slot()) slot() = std::make_unique<T>();
  }
  static void DestroyInstance() { slot().reset(); }

 private:
  struct Slot {
    std::unique_ptr<T> _Instance;
  };

  static std::unique_ptr<T>& slot() { return RunLocal<Slot>()._Instance; }
};
