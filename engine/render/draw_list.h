// One frame's picture as textured triangles in world units, later ones on top. It only points to its
// textures, so it is drawn before the world steps again.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

struct Brush {
  // With none, the shape is filled with the plain colour.
  const Texture* texture = nullptr;
  Color color = kWhite;
  bool grey = false;
};

struct TexturedPoint {
  Vec2 position{0};
  Vec2 uv{0};
};

class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  // A run of indices that one call draws.
  struct Batch {
    const Texture* texture = nullptr;
    bool grey = false;
    Rect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // How closely a picture is looked at: the fewest texels to a world unit that GL may find in any of the
    // batch's polygons. It sets the finest mipmap that the picture must have.
    float texelsPerUnit = std::numeric_limits<float>::infinity();
    // And the most, which sets the coarsest mipmap that it may sample.
    float mostTexelsPerUnit = 0;
  };

  // A list starts out showing 1334 x 750 units around the origin, at one pixel to the unit.
  DrawList();

  // Empties the list for a frame that shows `view`. Text is rasterised to suit `pixelsPerUnit`.
  void Reset(const Rect& view, float pixelsPerUnit);
  // Empties it and keeps the view.
  void Clear() { Reset(_view, _pixelsPerUnit); }

  // `uv` is a box of the texture, from 0 to 1 with y down: uv.min lands on the rectangle's top left corner.
  void AddQuad(const Affine& transform, const Rect& rect, const Rect& uv, const Brush& brush);
  // A fan around the first point: any convex polygon, or a pie slice that starts at its centre.
  void AddPolygon(const Affine& transform, std::span<const TexturedPoint> points, const Brush& brush);

  // Until the matching PopClip, nothing shows outside this world rectangle or those pushed before it.
  void PushClip(const Rect& clip);
  void PopClip();

  // Keeps a texture's owner alive until the list is emptied.
  void Retain(std::shared_ptr<const void> owner) { _retained.push_back(std::move(owner)); }

  const Rect& view() const { return _view; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  const Rect& clip() const { return _clips.back(); }

  bool empty() const { return _batches.empty(); }
  const std::vector<Vertex>& vertices() const { return _vertices; }
  const std::vector<uint32_t>& indices() const { return _indices; }
  const std::vector<Batch>& batches() const { return _batches; }

 private:
  Batch& BatchFor(const Brush& brush);

  Rect _view;
  float _pixelsPerUnit = 1;
  std::vector<Rect> _clips;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<std::shared_ptr<const void>> _retained;
};
