#include "game/core/texts/number_text.h"

#include <fmt/format.h>

#include "client/util/format.h"
#include "engine/text/localization.h"

namespace NumberText {
namespace {

// English's marks stand in for any that a language's texts lack, so that a number or a list still reads.
std::string_view EnglishMark(std::string_view term) { return term == kDecimalMarkTerm ? "." : ", "; }

std::string Mark(std::string_view term) {
  return Localization::Translate(term).value_or(std::string(EnglishMark(term)));
}

std::string Joined(std::span<const std::string> items, std::string_view markTerm) {
  if (items.size() < 2) return items.empty() ? "" : items.front();
  return fmt::format("{}", fmt::join(items, Mark(markTerm)));
}

}  // namespace

std::string Shown(float value) { return Shown(ToText(value)); }

std::string Shown(std::string_view text) {
  std::string shown(text);
  const size_t point = shown.find('.');
  if (point == std::string::npos || !TryParseFloat(text)) return shown;
  return shown.replace(point, 1, Mark(kDecimalMarkTerm));
}

std::string Listed(std::span<const std::string> items) { return Joined(items, kListCommaTerm); }

std::string Clauses(std::span<const std::string> clauses) { return Joined(clauses, kClauseCommaTerm); }

}  // namespace NumberText
