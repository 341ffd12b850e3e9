// What screens, list rows and controls share: finding the children that their template gave them.
#pragma once

#include <string_view>

#include "client/widgets/scene_util.h"

class View : public Component {
 public:
  // What is not there is an empty Ref.
  Ref<GameObject> FindChild(std::string_view path) const { return object().Find(path); }
  static Ref<GameObject> FindChild(Ref<GameObject> go, std::string_view path) { return go->Find(path); }
  static Ref<GameObject> FindChildObject(Ref<GameObject> go, std::string_view path) { return go->Find(path); }
  // This child must exist.
  static Ref<GameObject> FindChildObject(Ref<Component> go, std::string_view path) {
    return go->gameObject()->Child(path);
  }

  template <class T>
  Ref<T> FindChildComponent(std::string_view path) const {
    return SceneUtil::FindChildComponent<T>(gameObject(), path);
  }
  template <class T>
  static Ref<T> FindChildComponent(Ref<GameObject> go, std::string_view path) {
    return SceneUtil::FindChildComponent<T>(go, path);
  }

  static void ForceRebuildContentSize(Ref<GameObject> content) {
    SceneUtil::ForceRebuildContentSize(content);
  }

 protected:
  // Fills a widget field from the child at `path`, or leaves it empty.
  void Bind(Ref<GameObject>& field, std::string_view path) const { field = FindChild(path); }
  template <class T>
  void Bind(Ref<T>& field, std::string_view path) const {
    field = FindChildComponent<T>(path);
  }
};
