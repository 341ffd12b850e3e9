/*
 * Drives a component's callbacks from its own switch, its object's activity and whether it is
 * retired. Changes to any of them end in Sync, which compares the outcome with the state it last
 * announced. The registry maps names to component types.
 */
#include "engine/scene/component.h"

#include <map>
#include <string>

#include "engine/base/run_local.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

Ref<GameObject> Component::gameObject() const { return _object; }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Sync();
}

void Component::StartRoutine(Task<> routine) {
  _routines.push_back(std::move(routine));
  // The new one too: if it has already failed, that is logged only once it is let go.
  std::erase_if(_routines, [](const Task<>& task) { return task.done(); });
  if (!_object->activeInHierarchy()) StopAllRoutines();
}

void Component::StopAllRoutines() {
  for (const Task<>& routine : std::exchange(_routines, {})) routine.Cancel();
}

void Component::Sync() {
  if (!_object->activeInHierarchy()) {
    StopAllRoutines();
  } else if (!_created && !_retired) {
    // Set before the call, so that a Sync from within Created() cannot run it twice.
    _created = true;
    Guarded([this] { Created(); });
  }
  // Worked out only now, since Created() may have switched the component or its object off.
  const bool live = _enabled && !_retired && _object->activeInHierarchy();
  if (live == _live) return;
  _live = live;
  if (live) Scene::Get().Schedule(*this);
  Guarded([this, live] { live ? Enabled() : Disabled(); });
}

void Component::Retire() {
  if (std::exchange(_retired, true)) return;
  Sync();
  // Sync has by now called Disabled() if it was live; one that was never created gets neither
  // call.
  if (_created) Guarded([this] { Destroyed(); });
}

namespace ComponentRegistry {
namespace {

struct Types {
  std::map<std::string, const ComponentType*, std::less<>> byName;
};

}  // namespace

void Register(std::string_view name, const ComponentType& type) {
  RunLocal<Types>().byName[std::string(name)] = &type;
}

const ComponentType* Find(std::string_view name) {
  const auto& types = RunLocal<Types>().byName;
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

}  // namespace ComponentRegistry
