/*
 * Keeps the end-of-run actions as a stack.
 */
#include "engine/base/run_local.h"

namespace {

std::vector<Action>& EndActions() {
  static std::vector<Action> actions;
  return actions;
}

}  // namespace

void AtRunEnd(Action action) { EndActions().push_back(std::move(action)); }

void EndRun() {
  while (!EndActions().empty()) {
    // Taken off before it runs, since it may add further actions, which this loop then runs too.
    const Action action = std::move(EndActions().back());
    EndActions().pop_back();
    Guarded(action);
  }
}
