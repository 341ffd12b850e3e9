// A picture to try figures out on, painted without a GPU. Its points are pixels from the top left corner.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

#include "engine/device/owned.h"
#include "engine/render/draw_list.h"
#include "tools/pack/bitmap.h"

namespace Pack {

class Sheet {
 public:
  using Pages = std::map<const Texture*, Bitmap>;

  Sheet(Vec2 size, Color background);

  void Fill(const Rect& rect, Color color);
  void Write(const std::string& text, Vec2 baseline);
  // The list must hold only quads, and `pages` the pixels of their textures.
  void Draw(const DrawList& list, const Pages& pages);
  void Draw(const Bitmap& picture, const Rect& rect);
  void Save(const std::string& path);

 private:
  void SetColor(Color color);
  // `place` leads from the picture's pixels to the sheet's.
  void Paint(const Bitmap& picture, const Rect& cut, const Affine& place, float alpha);

  Bitmap _bitmap;
  Owned<cairo_surface_t, cairo_surface_destroy> _surface;
  Owned<cairo_t, cairo_destroy> _cairo;
};

}  // namespace Pack
