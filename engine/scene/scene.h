// Owns every object of the run and runs their components' steps.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

class Scene {
 public:
  Scene();

  static Scene& Get();

  // The nameless object whose children are the roots of the scene.
  GameObject& top() { return _top; }
  GameObject& OrTop(Ref<GameObject> object) { return object ? *object : _top; }

  // Destroys the roots that are not kept across scenes, and makes the children of `scene`, a template, the
  // new ones.
  void Load(Ref<GameObject> scene);

  // The first T on an object that is active in the scene.
  template <class T>
  Ref<T> FindActiveComponent() const {
    const std::vector<Ref<T>> found = _top.GetComponentsInChildren<T>();
    return found.empty() ? Ref<T>() : found.front();
  }

  void SetFocus(bool focused);

  // For objects and components.
  void Schedule(Component& component);
  void Doom(Ref<GameObject> object);
  void Doom(Ref<Component> component);

  // For the frame loop.
  void StartComponents();
  void UpdateComponents(float deltaTime);
  void DestroyDoomed();
  void Discard();

 private:
  static void Retire(GameObject& object);
  static void Remove(GameObject& object);
  static void Remove(Component& component);

  GameObject _top{""};
  std::vector<Ref<Component>> _starting;
  std::vector<Ref<Component>> _updating;
  std::vector<Ref<GameObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
};
