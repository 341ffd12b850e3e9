// Opens the scrambled bundles of a package, each by the method that the manifest records for it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct BundleFileInfo {
  std::string bundleName;
  std::string filePath;
};

class DecryptionService {
 public:
  virtual ~DecryptionService() = default;

  // Where in the file the bundle begins.
  virtual uint64_t LoadFromFileOffset(const BundleFileInfo& fileInfo) const = 0;
  // The bundle's bytes. The packer builds every scrambled bundle for this method.
  virtual std::string LoadFromMemory(const BundleFileInfo& fileInfo) const = 0;
  virtual std::unique_ptr<std::istream> LoadFromStream(const BundleFileInfo& fileInfo) const = 0;
  // How many bytes to take from such a stream at a time.
  virtual uint32_t GetManagedReadBufferSize() const = 0;
};

// XORs `bytes` with the repeating key, which both scrambles and unscrambles.
void Scramble(std::span<char> bytes, std::string_view key);
