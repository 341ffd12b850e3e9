// The colours of the item qualities, as tints and as rich-text tags. The int forms take a table's column.
#pragma once

#include <map>
#include <string>

#include "client/util/format.h"
#include "engine/base/math.h"

enum class ItemQuality { WHITE = 1, GREEN, BLUE, PURPLE, ORANGE, RED, GOLD };

namespace ColorConst {

inline constexpr std::string_view White = "<color=#FFFFFF>{0}</color>";
inline constexpr std::string_view Green = "<color=#56e66a>{0}</color>";
inline constexpr std::string_view Blue = "<color=#00B5B5>{0}</color>";
inline constexpr std::string_view Purple = "<color=#FF00FF>{0}</color>";
inline constexpr std::string_view Orange = "<color=#CD5B00>{0}</color>";
inline constexpr std::string_view Red = "<color=#BA0000>{0}</color>";
inline constexpr std::string_view Gold = "<color=#B58703>{0}</color>";

extern const std::map<ItemQuality, Color> QualityColors;

// White for a value that is no quality.
Color GetColor(ItemQuality quality);
inline Color GetColor(int quality) { return GetColor(static_cast<ItemQuality>(quality)); }

// The tag, as a format. GOLD shares that of RED.
std::string_view TextByQuality(ItemQuality quality);
inline std::string_view TextByQuality(int quality) {
  return TextByQuality(static_cast<ItemQuality>(quality));
}

template <class Quality, class Value>
std::string Text(Quality quality, const Value& value) {
  return Format(TextByQuality(quality), value);
}

}  // namespace ColorConst
