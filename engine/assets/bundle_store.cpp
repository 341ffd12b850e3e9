/*
 * Reads a package's bundle files from a shipped folder or a downloads folder, and moves the
 * package from one manifest to the next. The shipped file names, collected at construction, decide
 * which of the two folders a bundle is looked for in. Reading goes by way of ReadFrame, which
 * checks the size and undoes any scrambling before the codec decompresses. An update must be
 * staged, then have its lacking bundles saved, then be installed; until that last step the current
 * manifest stays untouched.
 */
#include "engine/assets/bundle_store.h"

#include <istream>

#include "engine/assets/codec.h"
#include "engine/base/log.h"
#include "engine/device/files.h"

namespace {

std::string Join(const std::string& folder, std::string_view name) {
  return fmt::format("{}/{}", folder, name);
}

// Adds the file's path to a failure.
template <class Step>
auto Naming(const std::string& path, const Step& step) {
  // Wrapping the whole step lets the helpers below fail with a bare reason such as "it is
  // missing"; the path is put in front here, once.
  try {
    return step();
  } catch (const std::exception& failure) {
    Fail("cannot load {}: {}", path, failure.what());
  }
}

int64_t SizeOf(const std::string& path) {
  const auto size = Files::Size(path);
  if (!size) Fail("it is missing");
  return *size;
}

template <class Parser>
auto ParseFile(const std::string& path, const Parser& parse) {
  return Naming(path, [&] {
    if (SizeOf(path) == 0) Fail("it is empty");
    return parse(Files::Read(path));
  });
}

Manifest ReadManifest(const std::string& folder) {
  // The version file has to be read first, because it names the manifest: "1.4" in it leads to
  // "1.4.manifest" in the same folder.
  const std::string version = ParseFile(Join(folder, kVersionFileName), ParseVersion);
  return ParseFile(Join(folder, ManifestFileName(version)), Manifest::Parse);
}

std::string ReadStream(std::istream& stream, uint32_t bufferSize) {
  std::string bytes;
  // A buffer of no bytes would make the first read return nothing and end the loop, so a size of 0
  // is raised to 1.
  std::string buffer(std::max(bufferSize, 1U), '\0');
  // The last read usually comes up short and sets the stream's fail state, so the count decides,
  // not the state. Ten bytes with a buffer of four arrive as 4, 4 and 2, and the next read gives
  // 0.
  while (stream.read(buffer.data(), std::ssize(buffer)).gcount() > 0)
    bytes.append(buffer, 0, stream.gcount());
  return bytes;
}

// The bundle's compressed frame.
std::string ReadFrame(const BundleInfo& bundle, const std::string& path,
                      const DecryptionService* decryption) {
  using enum BundleInfo::Method;
  // The manifest's size is that of the file as stored, so it is compared before any unscrambling.
  // The hash is not checked here; Verify does that.
  if (const int64_t size = SizeOf(path); size != bundle.size) {
    Fail("it has {} bytes instead of {}", size, bundle.size);
  }
  if (bundle.method == Raw || bundle.method == Plain) return Files::Read(path);
  if (!decryption) Fail("it is scrambled, and the package has no decryption service");
  const BundleFileInfo file{bundle.name, path};
  if (bundle.method == Memory) return decryption->LoadFromMemory(file);
  if (bundle.method == Offset) return Files::Read(path).substr(decryption->LoadFromFileOffset(file));
  return ReadStream(*decryption->LoadFromStream(file), decryption->GetManagedReadBufferSize());
}

}  // namespace

BundleStore::BundleStore(std::string shipped, std::string downloads,
                         std::shared_ptr<const DecryptionService> decryption)
    : _shipped(std::move(shipped)),
      _downloads(std::move(downloads)),
      _decryption(std::move(decryption)),
      _manifest(ReadManifest(_shipped)) {
  // Must come before ResumeDownloadedVersion, whose PathOf calls look names up in this set. It
  // keeps describing the shipped version after an update replaces _manifest.
  for (const BundleInfo& bundle : _manifest.bundles()) _shippedFiles.insert(bundle.fileName());
  if (_downloads.empty() || !Files::Size(Join(_downloads, kVersionFileName))) return;
  try {
    ResumeDownloadedVersion();
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("going back to the shipped version: {}", failure.what()));
  }
}

void BundleStore::ResumeDownloadedVersion() {
  Manifest manifest = ReadManifest(_downloads);
  for (const BundleInfo& bundle : manifest.bundles()) {
    // A missing file has no size and so differs from any number. Only sizes are compared, which
    // spares reading each bundle at startup.
    if (Files::Size(PathOf(bundle)) != bundle.size) Fail("{} is missing or cut", PathOf(bundle));
  }
  // Assigned last, so that a failure above leaves the shipped manifest in place for the
  // constructor to go on with.
  _manifest = std::move(manifest);
}

std::string BundleStore::PathOf(const BundleInfo& bundle) const {
  return Join(IsShipped(bundle) ? _shipped : _downloads, bundle.fileName());
}

std::string BundleStore::Read(const BundleInfo& bundle) const {
  const std::string path = PathOf(bundle);
  return Naming(path, [&] { return Decompress(ReadFrame(bundle, path, _decryption.get())); });
}

void BundleStore::Verify(const BundleInfo& bundle) const {
  ParseFile(PathOf(bundle), [&](const std::string& file) {
    if (!bundle.Matches(file)) Fail("it is cut or garbled");
  });
}

std::shared_ptr<const Texture> BundleStore::OpenPage(const PageInfo& page) const {
  // The decoder captures copies and a share of the decryption service, not the store itself. The
  // file is first read when the decoder runs.
  Texture::Decoder decode = [page, path = PathOf(page.bundle), decryption = _decryption](const auto& take) {
    Naming(path, [&] {
      DecompressPixels(ReadFrame(page.bundle, path, decryption.get()), page.width, page.height, take);
    });
  };
  return std::make_shared<Texture>(page.width, page.height, std::move(decode));
}

void BundleStore::Stage(Manifest manifest, bool remember) {
  if (_downloads.empty()) Fail("there is no data folder to download to");
  _staged = Update{std::move(manifest), remember};
}

std::vector<BundleInfo> BundleStore::Lacking() const {
  if (!_staged) return {};
  std::vector<BundleInfo> bundles = _staged->manifest.bundles();
  std::erase_if(bundles, [this](const BundleInfo& bundle) {
    const std::string path = PathOf(bundle);
    // The cheap tests come first: a shipped bundle is not read at all, and a download of the wrong
    // size is not hashed.
    return IsShipped(bundle) || (Files::Size(path) == bundle.size && bundle.Matches(Files::Read(path)));
  });
  return bundles;
}

void BundleStore::Save(const BundleInfo& bundle, std::string_view file) const {
  if (!bundle.Matches(file)) Fail("its size or hash is not the manifest's");
  Files::Write(Join(_downloads, bundle.fileName()), file);
}

bool BundleStore::InstallStaged() {
  if (!_staged) return false;
  if (const auto lacking = Lacking(); !lacking.empty()) Fail("{} is lacking", lacking.front().fileName());
  // Written before the manifest is moved from. If writing fails, the update stays staged and the
  // installed version stays in use.
  if (_staged->remember) WriteManifest(_staged->manifest, _downloads);
  _manifest = std::move(_staged->manifest);
  _staged.reset();
  return true;
}

// The version file goes last: it is what switches the folder over.
void WriteManifest(const Manifest& manifest, const std::string& folder) {
  Files::Write(Join(folder, ManifestFileName(manifest.version)), manifest.Serialize());
  Files::Write(Join(folder, kVersionFileName), manifest.version + '\n');
}
