// Numbers and lists as the player's language writes them: "1.5" or "1,5", "a, b" or "a、b". Each language's
// texts hold its marks, and this is the one place that asks for them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace NumberText {

inline constexpr std::string_view kDecimalMarkTerm = "Marks.Decimal";
inline constexpr std::string_view kListCommaTerm = "Marks.ListComma";
inline constexpr std::string_view kClauseCommaTerm = "Marks.ClauseComma";

// With the digits that ToText gives.
std::string Shown(float value);
// A number as a table or ToText writes it; any other text stays as it is.
std::string Shown(std::string_view text);
// Names, such as body sizes.
std::string Listed(std::span<const std::string> items);
// The clauses of one sentence, such as a skill's lines.
std::string Clauses(std::span<const std::string> clauses);

}  // namespace NumberText
