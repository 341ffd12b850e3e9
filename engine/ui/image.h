// A sprite over its object's rectangle, nine-sliced when the sprite has borders. With no sprite it draws
// nothing, unless its mode asks for plain colour.
#pragma once

#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

class Image : public Graphic {
 public:
  enum class Mode {
    Sprite,
    Solid,
    // The colour covers the whole screen but the rectangle, where the sprite, if any, shapes the hole.
    Spotlight,
  };
  // The side that a bar grows from.
  enum class FillOrigin { Left, Right, Bottom, Top };

  // Gives the object the sprite's own size.
  void SetNativeSize();

  void Draw(DrawList& list, const Affine& transform, Color tint) override;
  void DeclareFields(FieldList& fields) override;

  AssetPtr<Sprite> sprite;
  AssetPtr<Material> material;
  Mode mode = Mode::Sprite;
  // The sprite is fitted whole into the rectangle's middle, and not sliced.
  bool preserveAspect = false;
  // The part that shows, from 0 to 1. A sliced sprite is shortened and keeps its caps; any other is cut.
  float fillAmount = 1;
  FillOrigin fillOrigin = FillOrigin::Left;

 private:
  // In fractions of the whole, and no shorter than `least`.
  Rect FilledPart(Vec2 least = Vec2(0)) const;
  void DrawSprite(DrawList& list, const Affine& transform, Brush brush) const;
};
