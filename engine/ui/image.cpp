#include "engine/ui/image.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 3> kModeNames{"sprite", "solid", "spotlight"};
constexpr std::array<std::string_view, 4> kFillOriginNames{"left", "right", "bottom", "top"};

// A part of a rectangle is given in fractions of it, with y up.
constexpr Rect kWhole{{0, 0}, {1, 1}};

Rect PartOf(const Rect& rect, const Rect& part) {
  return {glm::mix(rect.min, rect.max, part.min), glm::mix(rect.min, rect.max, part.max)};
}

Rect UvOf(const Sprite& sprite, const Rect& part) {
  return PartOf(sprite.uv, {{part.min.x, 1 - part.max.y}, {part.max.x, 1 - part.min.y}});
}

Rect FittedInto(const Rect& rect, Vec2 shape) {
  const Vec2 half = shape * std::min(rect.width() / shape.x, rect.height() / shape.y) * 0.5F;
  return {rect.center() - half, rect.center() + half};
}

// How much borders that add up to `borders` must shrink to fit into `length`.
float BorderScale(float length, float borders) { return borders > length ? length / borders : 1; }

void AddSliced(DrawList& list, const Affine& transform, const Rect& rect, const Sprite& sprite,
               float borderScale, const Brush& brush) {
  const Vec2 low{sprite.borders.left, sprite.borders.bottom};
  const Vec2 high{sprite.borders.right, sprite.borders.top};
  const std::array<Vec2, 4> edges{rect.min, rect.min + low * borderScale, rect.max - high * borderScale,
                                  rect.max};
  const std::array<Vec2, 4> cuts{Vec2(0), low / sprite.size, 1.0F - high / sprite.size, Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
    return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece = cell(edges, column, row);
      if (!piece.empty()) list.AddQuad(transform, piece, UvOf(sprite, cell(cuts, column, row)), brush);
    }
  }
}

void AddSurround(DrawList& list, const Rect& hole, const Brush& brush) {
  const Rect all = list.view().Union(hole);
  for (const Rect& side : {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
                           Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                           Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}}) {
    if (!side.empty()) list.AddQuad({}, side, kWhole, brush);
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) object().SetSize(sprite->size);
}

void Image::Draw(DrawList& list, const Affine& transform, Color tint) {
  const Rect rect = object().rect();
  const Brush brush{nullptr, color * tint, material && material->grey()};
  if (mode == Mode::Spotlight) AddSurround(list, transform.Bounds(rect), brush);
  if (rect.empty() || fillAmount <= 0 || IsClippedAway(list, transform, rect)) return;
  if (mode == Mode::Solid) {
    list.AddQuad(transform, PartOf(rect, FilledPart()), kWhole, brush);
  } else if (sprite) {
    DrawSprite(list, transform, brush);
  }
}

Rect Image::FilledPart(Vec2 least) const {
  const Vec2 amount = glm::clamp(Vec2(fillAmount), glm::min(least, 1.0F), Vec2(1));
  Rect part = kWhole;
  switch (fillOrigin) {
    case FillOrigin::Left: part.max.x = amount.x; break;
    case FillOrigin::Right: part.min.x = 1 - amount.x; break;
    case FillOrigin::Bottom: part.max.y = amount.y; break;
    case FillOrigin::Top: part.min.y = 1 - amount.y; break;
  }
  return part;
}

void Image::DrawSprite(DrawList& list, const Affine& transform, Brush brush) const {
  brush.texture = sprite->texture.get();
  const Rect whole = preserveAspect ? FittedInto(object().rect(), sprite->size) : object().rect();
  const SliceBorders& borders = sprite->borders;
  if (preserveAspect || borders == SliceBorders{}) {
    list.AddQuad(transform, PartOf(whole, FilledPart()), UvOf(*sprite, FilledPart()), brush);
    return;
  }
  // Corners shrink alike both ways, so that they stay round.
  const Vec2 caps{borders.left + borders.right, borders.top + borders.bottom};
  const float scale = std::min(BorderScale(whole.width(), caps.x), BorderScale(whole.height(), caps.y));
  AddSliced(list, transform, PartOf(whole, FilledPart(caps * scale / whole.size())), *sprite, scale, brush);
}

void Image::DeclareFields(FieldList& fields) {
  Graphic::DeclareFields(fields);
  fields.Add("sprite", sprite);
  fields.Add("material", material);
  fields.Add("mode", mode, kModeNames);
  fields.Add("preserveAspect", preserveAspect);
  fields.Add("fillAmount", fillAmount);
  fields.Add("fillOrigin", fillOrigin, kFillOriginNames);
}
