// The content folder as it was when the build began. Paths are written from that folder. Safe on any thread.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/cache.h"

namespace Pack {

class Sources {
 public:
  Sources(const std::string& folder, Cache cache);

  // The files under `folder`, at any depth, that end in `extension` (".svg"), in order.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
  bool Contains(const std::string& path) const { return _files.contains(path); }
  const std::string& Read(const std::string& path) const;

  // Changes with the file and with all that it imports, directly or not.
  std::string Fingerprint(const std::string& path) const;
  // A Jsonnet file's value, as JSON text without blanks. It is evaluated only when its fingerprint is new.
  std::string Evaluate(const std::string& path) const;

  // The file that `importer` means by `import`: one beside it, else one from the content folder.
  std::string Locate(const std::string& importer, const std::string& import) const;

 private:
  struct File {
    std::string bytes;
    std::string hash;
    std::vector<std::string> imports;
  };

  void CollectImports(const std::string& path, std::set<std::string>& found) const;

  std::map<std::string, File> _files;
  Cache _cache;
};

// "art/common/frame.svg" gives "frame".
std::string StemOf(const std::string& path);

}  // namespace Pack
