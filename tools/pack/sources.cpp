/*
 * Reads the content folder into memory once, with a hash and a list of imports for its files, and
 * answers from that copy afterwards. Evaluate asks the cache under a key made from Fingerprint; on
 * a miss a Jsonnet object runs the interpreter, whose import callback comes back to Locate,
 * Contains and Read. Imports are thus resolved by the same rule for the fingerprint and for the
 * evaluation. The constructor alone changes the map of files, and the other methods are const.
 */
#include "tools/pack/sources.h"

extern "C" {
#include <libjsonnet.h>
}

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/codec.h"
#include "engine/base/log.h"
#include "engine/device/files.h"
#include "engine/device/owned.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

// Limits how deeply calls may nest before evaluation fails; the library's own limit is 500.
constexpr unsigned kJsonnetStackDepth = 5000;
// Jsonnet's default is to collect garbage so often that large files spend most of their time on it.
constexpr unsigned kObjectsBeforeCollecting = 200'000;

// The grammar allows only a literal after `import`, so a search finds them all. One in a comment does no
// harm.
std::vector<std::string> ImportsIn(std::string_view code) {
  std::vector<std::string> imports;
  for (size_t at = code.find("import"); at != std::string_view::npos; at = code.find("import", at + 1)) {
    // Finds the end of the word, then skips blanks and `@` up to the quote. In `import
    // "a.libsonnet"` the word ends at 6 and the quote is at 7, so the path is the 11 characters
    // from 8. `importstr` and `import'a'` work the same way.
    const size_t open = code.find_first_not_of(" \t\r\n@", code.find_first_of(" \t\r\n@'\"", at));
    // A word such as "important" has no quote next and is passed over.
    if (open == std::string_view::npos || (code[open] != '\'' && code[open] != '"')) continue;
    imports.emplace_back(code.substr(open + 1, code.find(code[open], open + 1) - open - 1));
  }
  return imports;
}

// Wraps one interpreter. Sources::Evaluate makes a new one for each evaluation, so jobs share
// none. The callback keeps `this`, so the object must stay where it was made.
class Jsonnet {
 public:
  explicit Jsonnet(const Sources& sources) : _sources(sources) {
    jsonnet_max_stack(_vm.get(), kJsonnetStackDepth);
    jsonnet_gc_min_objects(_vm.get(), kObjectsBeforeCollecting);
    jsonnet_import_callback(_vm.get(), Import, this);
  }

  std::string Evaluate(const std::string& path) {
    int failed = 0;
    char* buffer = jsonnet_evaluate_snippet(_vm.get(), path.c_str(), _sources.Read(path).c_str(), &failed);
    const std::string output = buffer;
    // The buffer belongs to the interpreter's allocator, and a size of 0 frees it. This comes
    // before Fail, which does not return.
    jsonnet_realloc(_vm.get(), buffer, 0);
    // On failure the output is the error message; its trailing newlines are cut.
    if (failed) Fail("{}", output.substr(0, output.find_last_not_of('\n') + 1));
    return nlohmann::json::parse(output).dump();
  }

 private:
  static char* Import(void* context, const char* folder, const char* import, char** foundAt, int* succeeded) {
    const auto& self = *static_cast<Jsonnet*>(context);
    // The interpreter gives the importer's folder with a slash at its end, so parent_path in
    // Locate leaves that folder whole, just as it cuts the file name from a full path.
    const std::string path = self._sources.Locate(folder, import);
    *succeeded = self._sources.Contains(path);
    // With `succeeded` at 0, the returned text is taken as the error message.
    if (!*succeeded) return self.HandOver("there is no such file");
    *foundAt = self.HandOver(path);
    return self.HandOver(self._sources.Read(path));
  }

  char* HandOver(const std::string& text) const {
    // The interpreter frees what the callback returns, so the memory must come from its own
    // allocator. The extra byte is the closing zero.
    char* buffer = jsonnet_realloc(_vm.get(), nullptr, text.size() + 1);
    std::copy_n(text.c_str(), text.size() + 1, buffer);
    return buffer;
  }

  const Sources& _sources;
  Owned<JsonnetVm, jsonnet_destroy> _vm{jsonnet_make()};
};

}  // namespace

Sources::Sources(const std::string& folder, Cache cache) : _cache(std::move(cache)) {
  if (!Files::IsFolder(folder)) Fail("there is no folder {}", folder);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    File& file = _files[entry.path().lexically_relative(folder)];
    file.bytes = Files::Read(entry.path());
    file.hash = HashOf(file.bytes);
  }
  // A second pass, because Locate asks which files exist and needs the map complete.
  for (auto& [path, file] : _files) {
    if (!path.ends_with(".jsonnet") && !path.ends_with(".libsonnet")) continue;
    for (const std::string& import : ImportsIn(file.bytes)) file.imports.push_back(Locate(path, import));
  }
}

std::vector<std::string> Sources::List(std::string_view folder, std::string_view extension) const {
  // The slash keeps "text" from matching "textures/".
  const std::string prefix = fmt::format("{}/", folder);
  std::vector<std::string> paths;
  for (const auto& [path, file] : _files) {
    if (path.starts_with(prefix) && path.ends_with(extension)) paths.push_back(path);
  }
  return paths;
}

const std::string& Sources::Read(const std::string& path) const {
  const auto found = _files.find(path);
  if (found == _files.end()) Fail("there is no file {}", path);
  return found->second.bytes;
}

std::string Sources::Fingerprint(const std::string& path) const {
  std::set<std::string> closure;
  CollectImports(path, closure);
  // Sorted paths make the listing independent of the order of imports. It starts with the file's
  // own path, so equal files in different places differ.
  std::string listing = path;
  for (const std::string& member : closure) listing += fmt::format("\n{} {}", member, _files.at(member).hash);
  return HashOf(listing);
}

std::string Sources::Evaluate(const std::string& path) const {
  // The library's version is part of the key, so another version evaluates afresh.
  return _cache.Get(fmt::format("jsonnet {} {}", jsonnet_version(), Fingerprint(path)),
                    [&] { return Jsonnet(*this).Evaluate(path); });
}

std::string Sources::Locate(const std::string& importer, const std::string& import) const {
  // For `ui/a.jsonnet` importing "b.libsonnet" this tries `ui/b.libsonnet`, then `b.libsonnet`.
  // Normalising removes "..", so the result can match a key of the map. The second path may not
  // exist; callers check.
  std::string beside = (fs::path(importer).parent_path() / import).lexically_normal();
  return Contains(beside) ? beside : fs::path(import).lexically_normal().string();
}

void Sources::CollectImports(const std::string& path, std::set<std::string>& found) const {
  // Stops at files already found, so imports in a circle end. Missing ones are left out, which
  // lets Fingerprint use `at`.
  if (!Contains(path) || !found.insert(path).second) return;
  for (const std::string& import : _files.at(path).imports) CollectImports(import, found);
}

std::string StemOf(const std::string& path) { return fs::path(path).stem(); }

}  // namespace Pack
