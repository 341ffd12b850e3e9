#include "tools/pack/cache.h"

#include "engine/assets/codec.h"
#include "engine/base/log.h"
#include "engine/device/files.h"

namespace Pack {

// An entry is compressed for its checksum's sake: one that a crash has damaged is simply made again.
std::string Cache::Get(std::string_view inputs, const std::function<std::string()>& make) const {
  if (_folder.empty()) return make();
  const std::string path = fmt::format("{}/{}", _folder, HashOf(inputs));
  if (Files::Size(path)) {
    try {
      return Decompress(Files::Read(path));
    } catch (const std::exception&) {
    }
  }
  std::string made = make();
  Files::Write(path, Compress(made, 1));
  return made;
}

}  // namespace Pack
