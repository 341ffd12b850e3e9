// What stands behind GameEvent: the handlers of every event, and a registry of interfaces.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/events/event_handler.h"
#include "engine/base/log.h"
#include "engine/scene/type_handle.h"

namespace Kestrin::Runtime {

// The handlers of one event. Changes made while it is being sent wait until the outermost send has ended.
class DEventDelegateData {
 public:
  explicit DEventDelegateData(int eventType) : m_eventType(eventType) {}

  // False when an equal handler is already live.
  bool AddHandler(const EventHandler& handler);
  void RmvHandler(const EventHandler& handler);
  void Callback(const EventArguments& arguments);
  // Ends a dispatch.
  void CheckModify();

  const int m_eventType;

 private:
  void Remove(const EventHandler& handler);

  std::vector<EventHandler> m_listExist;
  std::vector<EventHandler> m_addList;
  std::vector<EventHandler> m_deleteList;
  bool m_isExcute = false;
  bool m_dirty = false;
};

class DEventDispatcher {
 public:
  bool AddEventListener(int eventType, const EventHandler& handler);
  void RemoveEventListener(int eventType, const EventHandler& handler);
  void Send(int eventType, const EventArguments& arguments);

 private:
  std::map<int, DEventDelegateData> m_eventTable;
};

enum class DEventGroup { GroupUI, GroupLogic };

// Marks an interface as belonging to a group of events.
struct DEventInterface {
  DEventGroup m_group = DEventGroup::GroupUI;
};

struct DEventEntryData {
  std::any m_interfaceWrap;
};

class DEventMgr {
 public:
  DEventDispatcher& GetDispatcher() { return m_dispatcher; }

  template <class T>
  void RegWrapInterface(std::shared_ptr<T> callerWrap) {
    const std::string_view name = TypeHandle::Of<T>().fullName();
    if (!m_entry.try_emplace(name, DEventEntryData{std::move(callerWrap)}).second) {
      Fail("the interface {} is already registered", name);
    }
  }

  // Null when none is registered.
  template <class T>
  std::shared_ptr<T> GetInterface() const {
    const auto entry = m_entry.find(TypeHandle::Of<T>().fullName());
    return entry == m_entry.end() ? nullptr
                                  : std::any_cast<std::shared_ptr<T>>(entry->second.m_interfaceWrap);
  }

 private:
  DEventDispatcher m_dispatcher;
  std::map<std::string_view, DEventEntryData> m_entry;
};

}  // namespace Kestrin::Runtime
