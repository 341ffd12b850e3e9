// The event bus. A send calls, at once and in the order they were added, the handlers whose argument types
// are exactly the sent ones:
//
//   GameEvent::AddEventListener(GameEventId::EquipWear, {this, &UIEquip::OnEquipWear});
//   GameEvent::Send(GameEventId::EquipWear, slot);
#pragma once

#include "client/events/event_handler.h"
#include "client/events/event_mgr.h"
#include "client/events/string_id.h"

namespace Kestrin::Runtime::GameEvent {

DEventMgr& Manager();

inline void Init() {}

// False when an equal handler is already listening.
bool AddEventListener(int eventType, const EventHandler& handler);
void RemoveEventListener(int eventType, const EventHandler& handler);

// A handler's failure ends the send and reaches the sender.
template <class... Args>
void Send(int eventType, const Args&... args) {
  static_assert(!(std::is_array_v<Args> || ...), "send text as a std::string");
  const std::tuple<const Args&...> values(args...);
  Manager().GetDispatcher().Send(eventType, EventArguments(values));
}

template <class T>
std::shared_ptr<T> Get() {
  return Manager().GetInterface<T>();
}

}  // namespace Kestrin::Runtime::GameEvent
