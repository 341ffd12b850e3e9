/*
 * Keeps a table of functions by name, which lasts for one run and starts out empty; Call looks a
 * function up and runs it.
 */
#include "engine/device/activity.h"

#include <map>

#include "engine/base/run_local.h"

namespace Activity {
namespace {

struct Table {
  std::map<std::string, Method> methods;
};

}  // namespace

// A second definition under the same name replaces the first.
void Define(const std::string& name, Method method) { RunLocal<Table>().methods[name] = std::move(method); }

std::string Call(const std::string& name, const std::string& argument) {
  const auto& methods = RunLocal<Table>().methods;
  const auto found = methods.find(name);
  if (found == methods.end()) Fail("the activity has no method {}", name);
  const Method method = found->second;  // It may redefine itself.
  return method(argument);
}

}  // namespace Activity
