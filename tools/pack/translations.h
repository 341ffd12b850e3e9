// The text folder: its topics are merged into one asset for each language.
#pragma once

#include <map>
#include <string>

#include "tools/pack/build.h"
#include "tools/pack/sources.h"

namespace Pack {

class Translations {
 public:
  // They are complete when the build has finished these jobs.
  void AddReadingJobs(const Sources& sources, Build& build);
  void AddAssetJobs(Build& build) const;

  bool Defines(const std::string& term) const { return _sourceByTerm.contains(term); }
  // A JSON object from term to text.
  std::string TableOf(std::string_view language) const;

 private:
  using Texts = std::map<std::string, std::string>;

  void Add(const std::string& source, const std::string& term, const Texts& byLanguage);

  std::mutex _mutex;
  std::map<std::string, std::string> _sourceByTerm;
  std::map<std::string, Texts, std::less<>> _tableByLanguage;
};

}  // namespace Pack
