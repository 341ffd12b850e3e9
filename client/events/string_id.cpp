/*
 * Keeps two maps in step, from text to id and from id to text, in one object for the whole
 * process.
 */
#include "client/events/string_id.h"

#include <map>

namespace Kestrin::Runtime::StringId {
namespace {

// Not RunLocal: ids are kept in constants, which outlast a run.
struct Names {
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, int, std::less<>> eventTypeHashMap;
  std::map<int, std::string> eventHashToStringMap;
  int _currentId = 0;
};

Names& names() {
  // Built on the first call, so constants in other files can ask for ids during their own
  // initialisation.
  static Names names;
  return names;
}

}  // namespace

int StringToHash(std::string_view val) {
  auto& [ids, texts, currentId] = names();
  if (const auto known = ids.find(val); known != ids.end()) return known->second;
  ids.emplace(val, ++currentId);
  texts.emplace(currentId, val);
  return currentId;
}

std::string HashToString(int hash) {
  const auto known = names().eventHashToStringMap.find(hash);
  return known == names().eventHashToStringMap.end() ? "" : known->second;
}

}  // namespace Kestrin::Runtime::StringId
