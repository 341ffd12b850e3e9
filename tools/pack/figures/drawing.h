// A figure's SVG, read as the bones that it is cut into. docs/figures.md describes the format.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "tools/pack/bitmap.h"

namespace Pack {

// The drawings that any figure may use by their ids.
class SharedParts {
 public:
  void Add(std::string_view svg);
  // The document with all that it uses and lacks copied into it.
  std::string Complete(std::string_view svg) const;

 private:
  std::map<std::string, std::string> _elements;
};

// Its points are the figure's own, with y up.
class Drawing {
 public:
  struct Layer {
    std::string name;
    std::string parent;  // Empty when it is left to the rig.
    Vec2 pivot{0};
    std::vector<std::string> skins;  // Empty for all.
    bool hidden = false;
    bool inStill = true;
  };

  explicit Drawing(std::string_view svg);

  // Back to front.
  const std::vector<Layer>& layers() const { return _layers; }
  std::vector<std::string> skins() const;
  // How far below the origin the ground lies.
  float Ground(float fallback) const;
  float pixelsPerUnit() const;
  Rect box() const;
  // With each bone where its data-still-pose puts it.
  Drawing PosedForStill() const;

  // What lies within `view` of the named layers, on a picture of `size` units.
  Bitmap Render(const std::set<std::string>& layers, const Rect& view, Vec2 size, float pixelsPerUnit) const;

 private:
  pugi::xml_document _document;
  std::vector<Layer> _layers;
};

}  // namespace Pack
