// Unscrambles the bundles of the game's package. Only loading into memory works, which is how they are built.
#pragma once

#include "engine/assets/decryption_service.h"

class GameAssetDecrypt : public DecryptionService {
 public:
  uint64_t LoadFromFileOffset(const BundleFileInfo& fileInfo) const override;
  std::string LoadFromMemory(const BundleFileInfo& fileInfo) const override;
  std::unique_ptr<std::istream> LoadFromStream(const BundleFileInfo& fileInfo) const override;
  uint32_t GetManagedReadBufferSize() const override;
};
