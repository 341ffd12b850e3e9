/*
 * Collects terms from the topics in the text folder into one table for each language, then makes
 * an asset of each table. Reading jobs may run side by side, so Add changes the shared maps under
 * the mutex. Defines, TableOf and AddAssetJobs read them without it and must wait until those jobs
 * have finished.
 */
#include "tools/pack/translations.h"

#include <nlohmann/json.hpp>

#include "engine/assets/text_asset.h"
#include "engine/text/localization.h"
#include "tools/pack/japanese_phrases.h"

namespace Pack {

using nlohmann::json;

// The language whose texts wrap between phrases that the packer marks.
constexpr std::string_view kPhrasedLanguage = "Japanese";

void Translations::AddReadingJobs(const Sources& sources, Build& build) {
  for (const std::string& path : sources.List("text", ".jsonnet")) {
    build.Do(path, [this, &sources, &build, path] {
      const json topic = json::parse(sources.Evaluate(path));
      for (const auto& entry : topic.items()) {
        // Tried term by term, so a bad one is reported without losing the rest of its file.
        build.Try(path, [&] { Add(path, entry.key(), entry.value().get<Texts>()); });
      }
    });
  }
}

void Translations::AddAssetJobs(Build& build) const {
  for (const std::string_view language : Localization::kLanguages) {
    const std::string name = fmt::format("lang_{}", language);
    const std::string table = TableOf(language);
    // The table is part of the fingerprint, so a changed text makes a new asset.
    build.Make("text", name + table,
               [name, table](Products& products) { products.AddAsset(name, TextAsset::kKind, table); });
  }
}

std::string Translations::TableOf(std::string_view language) const {
  const auto found = _tableByLanguage.find(language);
  // A language with no terms still gives a valid, empty object. Maps are sorted, so the text does
  // not depend on the order in which jobs ended.
  return found == _tableByLanguage.end() ? "{}" : json(found->second).dump();
}

void Translations::Add(const std::string& source, const std::string& term, const Texts& byLanguage) {
  // Filled before the lock is taken: marking phrases holds up no other job, and a term that lacks
  // a language leaves no trace in the tables.
  Texts texts;
  for (const std::string_view language : Localization::kLanguages) {
    const auto text = byLanguage.find(std::string(language));
    if (text == byLanguage.end()) Fail("the term '{}' has no text in {}", term, language);
    texts[text->first] = language == kPhrasedLanguage ? MarkJapanesePhrases(text->second) : text->second;
  }
  const std::scoped_lock lock(_mutex);
  // The first definition stays; a second fails before it can overwrite a text.
  if (const auto [first, isNew] = _sourceByTerm.emplace(term, source); !isNew) {
    Fail("the term '{}' is also defined by {}", term, first->second);
  }
  for (auto& [language, text] : texts) _tableByLanguage[language][term] = std::move(text);
}

}  // namespace Pack
