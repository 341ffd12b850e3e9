// Reads back the bundles that the packer has scrambled.
#pragma once

#include <istream>

#include "engine/assets/decryption_service.h"
#include "engine/base/log.h"
#include "engine/device/files.h"

namespace Pack {

// Serves the one way of loading that the packer's bundles are built for, from memory, and refuses
// the others.
class Unscrambler : public DecryptionService {
 public:
  explicit Unscrambler(std::string_view key) : _key(key) {}

  std::string LoadFromMemory(const BundleFileInfo& fileInfo) const override {
    std::string bytes = Files::Read(fileInfo.filePath);
    // Scrambling a second time with the same key restores the bytes, so the key must be the one
    // used for writing.
    Scramble(bytes, _key);
    return bytes;
  }
  uint64_t LoadFromFileOffset(const BundleFileInfo&) const override { Refuse(); }
  std::unique_ptr<std::istream> LoadFromStream(const BundleFileInfo&) const override { Refuse(); }
  uint32_t GetManagedReadBufferSize() const override { Refuse(); }

 private:
  // Being noreturn, it lets the overrides above end without a value.
  [[noreturn]] static void Refuse() { Fail("the packer builds bundles only for loading into memory"); }

  std::string _key;
};

}  // namespace Pack
