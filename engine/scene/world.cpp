#include "engine/scene/world.h"

#include <cmath>
#include <list>

#include "engine/base/run_local.h"
#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/timer.h"

namespace {

// A list, since a running system may bring another into being.
struct Systems {
  std::list<std::pair<World::Phase, World::System>> all;
};

void RunSystems(World::Phase phase) {
  for (const auto& entry : RunLocal<Systems>().all) {
    if (entry.first == phase) Guarded([&] { entry.second(Time::delta()); });
  }
}

// What the frame has made is started before it is first drawn, and what it has destroyed is never drawn
// again.
void Settle(Scene& scene) {
  scene.StartComponents();
  scene.DestroyDoomed();
}

}  // namespace

World::~World() {
  TaskState::CancelAll();
  Scene::Get().Discard();
  EndRun();
}

void World::AddSystem(Phase phase, System system) {
  RunLocal<Systems>().all.emplace_back(phase, std::move(system));
}

void World::Step(float seconds) {
  Scene& scene = Scene::Get();
  Time::BeginFrame(seconds);
  StepDevice(seconds);
  RunSystems(Phase::Input);
  scene.StartComponents();
  Timer::AdvanceAll(Time::delta());
  scene.UpdateComponents(Time::delta());
  TaskState::ResumeReady();
  RunSystems(Phase::Animation);
  Settle(scene);
  RunSystems(Phase::Layout);
  Settle(scene);
  Guarded([] { Preferences::Commit(); });
}

void World::Run(double seconds) {
  for (auto frames = std::lround(seconds / kFrameTime); frames > 0; --frames) Step();
}

void World::StepDevice(float seconds) {
  Clock::Advance(seconds);
  Guarded([seconds] { Device::Poll(seconds); });
}
