// The host app's activity, whose methods are called by name. On a desktop it is a table of functions.
#pragma once

#include <functional>
#include <string>

namespace Activity {

// A method without a result returns an empty string.
using Method = std::function<std::string(const std::string& argument)>;

void Define(const std::string& name, Method method);
// Fails when the activity has no such method.
std::string Call(const std::string& name, const std::string& argument);

}  // namespace Activity
