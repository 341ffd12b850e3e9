// The game's texts by term, in the language that the player chose. The choice outlasts the run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

namespace Localization {

// The first is the language of a new save.
inline constexpr std::array<std::string_view, 8> kLanguages{
    "English", "Chinese", "Chinese_tw", "Korean", "Japanese", "Vietnamese", "Russian", "Spanish"};

// Nothing for an unknown term.
std::optional<std::string> Translate(std::string_view term);

const std::string& language();
// Fails for a name that is not in kLanguages.
void SetLanguage(std::string_view name);
// Fires after the language has become another.
Signal<>& changed();

// Adds a translation, over any packed one.
void Put(std::string_view language, std::string_view term, std::string text);

}  // namespace Localization
