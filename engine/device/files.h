// Whole files. A failure names the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

std::string Read(const std::string& path);
// Makes the folders on the way. A reader sees the old file or the new one, never a part of either. Only a
// plain file is replaced.
void Write(const std::string& path, std::string_view bytes);
// Nothing when there is no such file.
std::optional<int64_t> Size(const std::string& path);
bool IsFolder(const std::string& path);

// Where the running program lies.
std::string ProgramFolder();

}  // namespace Files
