#include "game/core/texts/number_text.h"

#include <fmt/format.h>

#include "client/util/format.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"

namespace NumberText {
namespace {

std::string Mark(std::string_view term) {
  std::optional<std::string> mark = Localization::Translate(term);
  if (!mark) Fail("the texts in {} have no '{}'", Localization::language(), term);
  return std::move(*mark);
}

}  // namespace

std::string Shown(float value) { return Shown(ToText(value)); }

std::string Shown(std::string_view text) {
  std::string shown(text);
  const size_t point = shown.find('.');
  if (point == std::string::npos || !TryParseFloat(text)) return shown;
  return shown.replace(point, 1, Mark(kDecimalMarkTerm));
}

std::string Listed(std::span<const std::string> items) {
  if (items.size() < 2) return items.empty() ? "" : items.front();
  return fmt::format("{}", fmt::join(items, Mark(kListCommaTerm)));
}

}  // namespace NumberText
