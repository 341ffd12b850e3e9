/*
 * Finds a package's assets by name, decodes them on demand and keeps the run's packages in a
 * registry. Load and Resolve both go through Find, which tries assets added from memory, then
 * sprites by way of their atlas, then the manifest and the cache, and decodes last. Decoding can
 * come back into Resolve for other assets that the asset needs, which is why names being decoded
 * are marked. Initialize has to run before packed assets can be found.
 */
#include "engine/assets/package.h"

#include "engine/assets/asset_kinds.h"
#include "engine/assets/codec.h"
#include "engine/assets/sprite.h"
#include "engine/base/run_local.h"
#include "engine/device/data_folder.h"
#include "engine/device/files.h"

namespace {

struct Registry {
  // A std::map leaves its elements where they are as it grows, so the references handed out and
  // defaultPackage stay valid.
  std::map<std::string, Package, std::less<>> packages;
  Package* defaultPackage = nullptr;
  std::string root;
};

Registry& registry() { return RunLocal<Registry>(); }

std::string FindRoot() {
  const std::string program = Files::ProgramFolder();
  const std::string beside = program + "/package";
  const std::string above = program + "/../package";
  // The folder one level up is chosen only when it exists and the one beside the program does not.
  // When neither exists, the answer is the one beside.
  return !Files::IsFolder(beside) && Files::IsFolder(above) ? above : beside;
}

// Marks an asset for as long as it is being decoded, to catch one that needs itself.
class DecodingMark {
 public:
  DecodingMark(std::set<std::string>& marks, const std::string& name) : _marks(marks), _name(name) {
    // If this fails, the destructor does not run for the half-built object, so the mark of the
    // outer decoding of the same name stays.
    if (!_marks.insert(_name).second) Fail("{} refers to itself", _name);
  }
  ~DecodingMark() { _marks.erase(_name); }
  DecodingMark(const DecodingMark&) = delete;
  DecodingMark& operator=(const DecodingMark&) = delete;

 private:
  std::set<std::string>& _marks;
  const std::string& _name;
};

}  // namespace

Task<bool> Package::Initialize(PackageParameters parameters) {
  if (parameters.folder.empty()) parameters.folder = Packages::Root() + "/" + _name;
  // Updates need both a server and a data folder. Without either, the store gets an empty
  // downloads path and refuses to stage anything.
  const bool downloads = !parameters.remoteUrl.empty() && !DataFolder::Get().empty();
  _remoteUrl = parameters.remoteUrl;
  _cache = AssetCache(parameters.idleBudget);
  // Emptied first, so that a failure below leaves no version, which is what the result is judged
  // by.
  _store = {};
  _reported.clear();
  Guarded([&] {
    _store = {parameters.folder, downloads ? DataFolder::Get() + "/downloads/" + _name : "",
              parameters.decryption};
  });
  co_return !version().empty();
}

bool Package::Contains(std::string_view name) const {
  return _added.contains(name) || _store.manifest().assets.contains(name);
}

ResourcePtr Package::Resolve(std::string_view kind, std::string_view name) {
  // Errors pass through here, unlike in Load, so an asset that needs a damaged or missing one
  // fails along with it.
  ResourcePtr asset = Find(kind, name);
  if (!asset) Fail("there is no {} {}", kind, name);
  return asset;
}

std::string Package::RawFilePath(std::string_view name) const {
  const auto& assets = _store.manifest().assets;
  const auto found = assets.find(name);
  if (found == assets.end() || found->second.bundle.method != BundleInfo::Method::Raw) return {};
  return _store.PathOf(found->second.bundle);
}

void Package::Put(std::string name, ResourcePtr asset) { _added[std::move(name)] = std::move(asset); }

ResourcePtr Package::Load(std::string_view kind, std::string_view name) {
  try {
    return Find(kind, name);
  } catch (const std::exception& failure) {
    // Remembered by its text, so the same failure is logged once even if the asset is asked for
    // every frame. Initialize clears the set.
    if (_reported.insert(failure.what()).second) Log::Error(failure.what());
    return nullptr;
  }
}

ResourcePtr Package::Find(std::string_view kind, std::string_view name) {
  if (const auto added = _added.find(name); added != _added.end()) return added->second;
  // Sprites are not looked up in the manifest: the path is split into an atlas and a sprite in it,
  // and the atlas comes back through Find.
  if (kind == Sprite::kKind) return FindSprite(name);
  const auto& assets = _store.manifest().assets;
  const auto entry = assets.find(name);
  if (entry == assets.end() || entry->second.kind != kind) return nullptr;
  if (ResourcePtr cached = _cache.Find(name)) return cached;
  return Decode(entry->first, entry->second);
}

ResourcePtr Package::FindSprite(std::string_view path) {
  const auto [atlasName, sprite] = SpriteAtlas::Locate(path);
  const auto atlas = AssetCast<SpriteAtlas>(Find(SpriteAtlas::kKind, atlasName));
  return atlas ? atlas->GetSprite(sprite) : nullptr;
}

ResourcePtr Package::Decode(const std::string& name, const AssetInfo& info) {
  // Has to last until the function returns, because AssetKinds::Decode below is given Resolve and
  // can reach this asset again.
  const DecodingMark mark(_decoding, name);
  AssetData data{
      .name = name, .bytes = _store.Read(info.bundle), .resolve = std::bind_front(&Package::Resolve, this)};
  // Counted now, since data is moved away below. The pages' pixels are added in full, although
  // opening a page does not decode it.
  size_t bytes = data.bytes.size();
  for (const PageInfo& page : info.pages) {
    data.pages.push_back(_store.OpenPage(page));
    bytes += PixelBytes(page.width, page.height);
  }
  ResourcePtr asset = AssetKinds::Decode(info.kind, std::move(data));
  if (info.kind == Template::kKind) _templates.push_back(asset);
  // Reached only after decoding has succeeded, so a damaged asset is not cached and the next load
  // tries it again.
  _cache.Add(name, asset, bytes);
  return asset;
}

Package& Packages::Create(const std::string& name) {
  // Builds the package inside the map, as it cannot be copied. A name already there gives the
  // existing package, unchanged.
  return registry().packages.try_emplace(name, name).first->second;
}

Package& Packages::Get(std::string_view name) {
  const auto found = registry().packages.find(name);
  if (found == registry().packages.end()) Fail("there is no package {}", name);
  return found->second;
}

void Packages::SetDefault(Package& package) { registry().defaultPackage = &package; }

Package& Packages::Default() {
  Package* package = registry().defaultPackage;
  // The nameless package is an ordinary entry of the registry, made on first use and not recorded
  // as the default.
  return package ? *package : Create("");
}

Package& Packages::BuiltIn() {
  // Has to be asked before Create, which adds the entry. Later calls then skip Initialize and keep
  // what is loaded.
  const bool isNew = !registry().packages.contains(kBuiltInName);
  Package& package = Create(std::string(kBuiltInName));
  if (isNew) package.Initialize({});
  return package;
}

const std::string& Packages::Root() {
  // Looked for on first use and then kept. A root set before that is not searched for.
  if (registry().root.empty()) SetRoot(FindRoot());
  return registry().root;
}

void Packages::SetRoot(std::string folder) { registry().root = std::move(folder); }
