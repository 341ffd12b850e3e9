#include "engine/text/localization.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/package.h"
#include "engine/assets/text_asset.h"
#include "engine/base/run_local.h"
#include "engine/device/preferences.h"
#include "engine/text/rich_text.h"

namespace Localization {
namespace {

constexpr std::string_view kPreference = "language";

using Terms = std::map<std::string, std::string, std::less<>>;

bool IsLanguage(std::string_view name) {
  return std::find(kLanguages.begin(), kLanguages.end(), name) != kLanguages.end();
}

std::string RememberedLanguage() {
  const std::string remembered = Preferences::GetString(kPreference);
  return IsLanguage(remembered) ? remembered : std::string(kLanguages.front());
}

struct State {
  std::string language = RememberedLanguage();
  Signal<> changed;
  std::map<std::string, Terms> added;
  // The current language's packed terms, and the package that they came from.
  Terms packed;
  const Package* source = nullptr;
};

// A text may be asked for before the package is up, so this is tried until it succeeds.
const Terms& PackedTerms(State& state) {
  Package& package = Packages::Default();
  if (state.source == &package) return state.packed;
  state.packed.clear();
  state.source = nullptr;
  if (const auto table = package.LoadSync<TextAsset>("lang_" + state.language).As<TextAsset>()) {
    state.packed = nlohmann::json::parse(table->text()).get<Terms>();
    state.source = &package;
  }
  return state.packed;
}

std::optional<std::string> Find(const Terms& terms, std::string_view term) {
  const auto found = terms.find(term);
  return found == terms.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<std::string> Translate(std::string_view term) {
  // A term that the code composes from texts holds their marks of phrases, which no term has.
  if (term.find(kInPhrase) != std::string_view::npos) return Translate(WithoutPhraseMarks(term));
  auto& state = RunLocal<State>();
  if (auto added = Find(state.added[state.language], term)) return added;
  return Find(PackedTerms(state), term);
}

const std::string& language() { return RunLocal<State>().language; }

void SetLanguage(std::string_view name) {
  if (!IsLanguage(name)) Fail("no language {}", name);
  auto& state = RunLocal<State>();
  Preferences::SetString(kPreference, std::string(name));
  if (state.language == name) return;
  state.language = name;
  state.source = nullptr;
  state.changed.Invoke();
}

Signal<>& changed() { return RunLocal<State>().changed; }

void Put(std::string_view language, std::string_view term, std::string text) {
  RunLocal<State>().added[std::string(language)][std::string(term)] = std::move(text);
}

}  // namespace Localization
