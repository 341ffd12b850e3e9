/*
 * Forwards listener changes to the dispatcher of one event manager, which is held per run, so
 * listeners do not carry over into the next.
 */
#include "client/events/game_event.h"

#include "engine/base/run_local.h"

namespace Kestrin::Runtime::GameEvent {

DEventMgr& Manager() { return RunLocal<DEventMgr>(); }

bool AddEventListener(int eventType, const EventHandler& handler) {
  return Manager().GetDispatcher().AddEventListener(eventType, handler);
}

void RemoveEventListener(int eventType, const EventHandler& handler) {
  Manager().GetDispatcher().RemoveEventListener(eventType, handler);
}

}  // namespace Kestrin::Runtime::GameEvent
