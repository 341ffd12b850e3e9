/*
 * Keeps a record of handlers for each event id, made when the first one is added. A send walks the
 * record's list directly, so adding or erasing there would upset the loop; changes are queued
 * instead and CheckModify applies them. Sending or removing under an unknown id does nothing.
 */
#include "client/events/event_mgr.h"

#include <algorithm>

namespace Kestrin::Runtime {

bool DEventDelegateData::AddHandler(const EventHandler& handler) {
  if (std::ranges::find(m_listExist, handler) != m_listExist.end()) return false;
  if (m_isExcute) {
    m_addList.push_back(handler);
    m_dirty = true;
  } else {
    // Handlers whose owner is gone are cleared out here, where no loop is running over the list.
    std::erase_if(m_listExist, [](const EventHandler& listed) { return !listed.alive(); });
    m_listExist.push_back(handler);
  }
  return true;
}

void DEventDelegateData::RmvHandler(const EventHandler& handler) {
  if (m_isExcute) {
    m_deleteList.push_back(handler);
    m_dirty = true;
  } else {
    Remove(handler);
  }
}

void DEventDelegateData::Remove(const EventHandler& handler) {
  const auto listed = std::ranges::find(m_listExist, handler);
  if (listed != m_listExist.end()) m_listExist.erase(listed);
}

void DEventDelegateData::Callback(const EventArguments& arguments) {
  // A nested send finds the flag already true, so it is not the outermost and leaves the queues
  // alone.
  const bool outermost = !std::exchange(m_isExcute, true);
  try {
    // A handler removed during this send is still called if its turn has yet to come.
    for (const EventHandler& handler : m_listExist) handler.Offer(arguments);
  } catch (...) {
    // Otherwise the flag would stay set after a failure, and later changes would be queued without
    // ever being applied.
    if (outermost) CheckModify();
    throw;
  }
  if (outermost) CheckModify();
}

void DEventDelegateData::CheckModify() {
  m_isExcute = false;
  if (!std::exchange(m_dirty, false)) return;
  // Additions go first, so that a handler added and then removed within one send ends up gone.
  for (EventHandler& handler : std::exchange(m_addList, {})) m_listExist.push_back(std::move(handler));
  for (const EventHandler& handler : std::exchange(m_deleteList, {})) Remove(handler);
}

bool DEventDispatcher::AddEventListener(int eventType, const EventHandler& handler) {
  return m_eventTable.try_emplace(eventType, eventType).first->second.AddHandler(handler);
}

void DEventDispatcher::RemoveEventListener(int eventType, const EventHandler& handler) {
  const auto record = m_eventTable.find(eventType);
  if (record != m_eventTable.end()) record->second.RmvHandler(handler);
}

void DEventDispatcher::Send(int eventType, const EventArguments& arguments) {
  const auto record = m_eventTable.find(eventType);
  if (record != m_eventTable.end()) record->second.Callback(arguments);
}

}  // namespace Kestrin::Runtime
