/*
 * Keeps one folder path in `RunLocal<Folder>`, which `Set` replaces and `Get` hands out by
 * reference. `UserDefault` works out a path from the environment and stores nothing, so its result
 * counts only once it is passed to `Set`.
 */
#include "engine/device/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace DataFolder {
namespace {

struct Folder {
  std::string path;
};

// An unset variable gives an empty path, which is not absolute, so `UserDefault` treats unset,
// empty and relative values alike.
std::filesystem::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

const std::string& Get() { return RunLocal<Folder>().path; }

void Set(const std::string& path) {
  std::error_code error;
  // An empty path skips this and leaves `error` clear, so `Set("")` clears the folder.
  if (!path.empty()) std::filesystem::create_directories(path, error);
  if (error) Fail("cannot make the data folder {}: {}", path, error.message());
  RunLocal<Folder>().path = path;
}

std::string UserDefault(const std::string& name) {
  if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / name;
  // A relative folder would put the save wherever the game happened to be started.
  const auto home = PathFromEnvironment("HOME");
  if (!home.is_absolute()) Fail("HOME names no folder to keep the data in");
  return home / ".local/share" / name;
}

}  // namespace DataFolder
