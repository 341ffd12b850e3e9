/*
 * Reads and writes whole files by path and answers simple questions about them. `Write` fills a
 * draft beside the target and renames it into place, so a failure on the way leaves the old file
 * untouched.
 */
#include "engine/device/files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace fs = std::filesystem;

std::string Files::Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // The size is taken first and exactly that many bytes are asked for: an empty file gives an
  // empty string, and one that has shrunk meanwhile fails.
  const auto size = Size(path);
  std::string bytes(size.value_or(0), '\0');
  if (!size || !file.read(bytes.data(), *size)) Fail("cannot read {}", path);
  return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes) {
  std::error_code error;
  // The new file takes the old one's place, which for a device or a pipe would put a plain file there.
  if (const auto kind = fs::symlink_status(path, error).type();
      kind != fs::file_type::not_found && kind != fs::file_type::regular) {
    Fail("cannot write {}: it is not a plain file", path);
  }
  fs::create_directories(fs::path(path).parent_path(), error);
  // The thread's number keeps apart the drafts of threads that write the same path. Lying in the
  // same folder, the draft can be renamed without a copy.
  const std::string draft = fmt::format("{}.{}.part", path, gettid());
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes the last bytes, so a full disk shows in the stream's state before the rename.
  file.close();
  if (file) fs::rename(draft, path, error);
  if (!file || error) {
    fs::remove(draft, error);
    Fail("cannot write {}", path);
  }
}

std::optional<int64_t> Files::Size(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

bool Files::IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::string Files::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }
