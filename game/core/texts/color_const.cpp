/*
 * Maps an item quality to a tint or to a rich-text tag, with white as the fallback in both.
 */
#include "game/core/texts/color_const.h"

#include "game/core/data/lookup.h"

namespace ColorConst {

const std::map<ItemQuality, Color> QualityColors{
    {ItemQuality::WHITE, kWhite},
    {ItemQuality::GREEN, {0.04F, 0.61F, 0.05F, 1}},
    {ItemQuality::BLUE, {0, 0.7F, 0.7F, 1}},
    {ItemQuality::PURPLE, {1, 0, 1, 1}},
    {ItemQuality::ORANGE, {0.8F, 0.35F, 0, 1}},
    {ItemQuality::RED, {0.7F, 0, 0, 1}},
    {ItemQuality::GOLD, {0.7F, 0.5F, 0.1F, 1}},
};

Color GetColor(ItemQuality quality) {
  // The int overloads cast whatever a table holds, so a value outside the enum can arrive here.
  const Color* color = FindIn(QualityColors, quality);
  return color ? *color : kWhite;
}

std::string_view TextByQuality(ItemQuality quality) {
  switch (quality) {
    case ItemQuality::GREEN: return Green;
    case ItemQuality::BLUE: return Blue;
    case ItemQuality::PURPLE: return Purple;
    case ItemQuality::ORANGE: return Orange;
    case ItemQuality::RED:
    // GOLD has a tint of its own above, but no tag of its own here.
    case ItemQuality::GOLD: return Red;
    default: return White;
  }
}

}  // namespace ColorConst
