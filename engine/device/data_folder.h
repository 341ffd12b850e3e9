// The folder that holds everything the game writes.
#pragma once

#include <string>

namespace DataFolder {

// Empty until set: the run then writes nothing.
const std::string& Get();
// Makes the folder when it is missing; fails, naming it, when that cannot be done.
void Set(const std::string& path);
// Where this user's programs keep their data, with a sub-folder `name`. Fails when the user has no home.
std::string UserDefault(const std::string& name);

}  // namespace DataFolder
