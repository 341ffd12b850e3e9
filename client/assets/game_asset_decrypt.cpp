/*
 * Reads a whole bundle file and transforms its bytes in place before returning them, while the
 * other overrides fail as soon as they are called.
 */
#include "client/assets/game_asset_decrypt.h"

#include "client/util/util.h"
#include "engine/base/log.h"
#include "engine/device/files.h"

uint64_t GameAssetDecrypt::LoadFromFileOffset(const BundleFileInfo& fileInfo) const {
  // Fail does not return, so no value has to follow it.
  Fail("{}: loading by file offset is not implemented", fileInfo.filePath);
}

std::string GameAssetDecrypt::LoadFromMemory(const BundleFileInfo& fileInfo) const {
  std::string bytes = Files::Read(fileInfo.filePath);
  Util::EncryptAndDecryptBytes(bytes);
  return bytes;
}

std::unique_ptr<std::istream> GameAssetDecrypt::LoadFromStream(const BundleFileInfo& fileInfo) const {
  Fail("{}: loading as a stream is not implemented", fileInfo.filePath);
}

uint32_t GameAssetDecrypt::GetManagedReadBufferSize() const {
  Fail("a managed read buffer is not implemented");
}
