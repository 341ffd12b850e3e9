// One run of the game and its frame loop. There is one at a time; when it goes, so do the scene and
// everything RunLocal.
#pragma once

#include <functional>

class World {
 public:
  // Where in a frame the higher floors do their work. A frame goes: Input, start steps, timers, updates,
  // tasks, Animation, start steps, destruction, Layout, and the saving of the preferences.
  enum class Phase { Input, Animation, Layout };
  using System = std::function<void(float deltaTime)>;

  static constexpr float kFrameTime = 1.0F / 60;

  World() = default;
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Has `system` called in every frame of this run. Meant for the constructor of a RunLocal.
  static void AddSystem(Phase phase, System system);

  void Step(float seconds = kFrameTime);
  // Steps as many frames of kFrameTime as make up `seconds`.
  void Run(double seconds);
  // Lets real time pass for the device while the game stands still, as it does under an ad.
  void StepDevice(float seconds);
};
