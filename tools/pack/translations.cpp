#include "tools/pack/translations.h"

#include <nlohmann/json.hpp>

#include "engine/assets/text_asset.h"
#include "engine/text/localization.h"

namespace Pack {

using nlohmann::json;

void Translations::AddReadingJobs(const Sources& sources, Build& build) {
  for (const std::string& path : sources.List("text", ".jsonnet")) {
    build.Do(path, [this, &sources, &build, path] {
      const json topic = json::parse(sources.Evaluate(path));
      for (const auto& entry : topic.items()) {
        build.Try(path, [&] { Add(path, entry.key(), entry.value().get<Texts>()); });
      }
    });
  }
}

void Translations::AddAssetJobs(Build& build) const {
  for (const std::string_view language : Localization::kLanguages) {
    const std::string name = fmt::format("lang_{}", language);
    const std::string table = TableOf(language);
    build.Make("text", name + table,
               [name, table](Products& products) { products.AddAsset(name, TextAsset::kKind, table); });
  }
}

std::string Translations::TableOf(std::string_view language) const {
  const auto found = _tableByLanguage.find(language);
  return found == _tableByLanguage.end() ? "{}" : json(found->second).dump();
}

void Translations::Add(const std::string& source, const std::string& term, const Texts& byLanguage) {
  const std::scoped_lock lock(_mutex);
  if (const auto [first, isNew] = _sourceByTerm.emplace(term, source); !isNew) {
    Fail("the term '{}' is also defined by {}", term, first->second);
  }
  for (const std::string_view language : Localization::kLanguages) {
    const auto text = byLanguage.find(std::string(language));
    if (text == byLanguage.end()) Fail("the term '{}' has no text in {}", term, language);
    _tableByLanguage[text->first][term] = text->second;
  }
}

}  // namespace Pack
