#include "engine/scene/ref.h"

#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace {

// Outlasts every run, so that a Ref from an earlier run can never come back to life.
struct Slots {
  std::vector<uint32_t> generations{0};  // Slot 0 is that of the empty Ref.
  std::vector<uint32_t> free;
};

Slots& slots() {
  // Never destroyed: an Object with static storage may go at any point of the exit.
  static union Immortal {
    Slots value;
    Immortal() : value() {}
    ~Immortal() {}
  } immortal;
  return immortal.value;
}

}  // namespace

const uint32_t* Object::_generations = nullptr;

Object::Object() {
  auto& [generations, free] = slots();
  if (free.empty()) {
    free.push_back(generations.size());
    generations.push_back(0);
    _generations = generations.data();
  }
  _objectId = {free.back(), generations[free.back()]};
  free.pop_back();
}

Object::~Object() {
  ++slots().generations[_objectId.slot];
  slots().free.push_back(_objectId.slot);
}

void FailOnEmptyRef(const char* where) {
  // The compiler's name of the function ends in "T = <type>]".
  const std::string_view function = where;
  const std::string_view type = function.substr(function.rfind("= ") + 2);
  Fail("used a {} that is missing or destroyed", type.substr(0, type.size() - 1));
}
