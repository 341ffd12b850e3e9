// The renderer's GL copies of textures: made when first drawn, freed when their texture is gone. Before a
// frame decodes what would take the copies past a budget, pictures that it does not draw give theirs back,
// and are decoded again when they are next drawn; masks are painted bit by bit, so theirs stay.
//
// A picture's copy holds only the mipmaps that the frames so far could sample: none finer than a pixel
// needs, however large the picture, and none coarser than its smallest look needs. A frame that looks at
// it more closely, or from further off, makes it anew with those mipmaps too before drawing it.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/render/texture_releaser.h"

class Window;

class TextureStore {
 public:
  // Copies are freed away from the frames, on a thread with a context that shares the window's.
  TextureStore(const Window& window, size_t pictureBudget, size_t drawingBudget);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // The mipmaps of a picture that a copy holds, or that a frame may sample.
  struct LevelSpan {
    int finest = 0;
    int coarsest = 0;

    bool Holds(LevelSpan other) const { return finest <= other.finest && coarsest >= other.coarsest; }
  };

  // The finest mipmap that GL may sample where a pixel spans `texelsPerPixel` texels or more, of a picture
  // that has all its mipmaps.
  static int FinestLevel(float texelsPerPixel);
  // And the coarsest, where a pixel spans `texelsPerPixel` texels or fewer.
  static int CoarsestLevel(float texelsPerPixel);
  // The budget is set for one pixel to the unit, where art at its own size lacks its finest mipmap. It
  // grows with the square of the pixels to the unit, as the texels that a frame samples do on average,
  // though each copy's bytes jump by whole mipmaps. Where art needs its finest one, copies are as fine as
  // they get, and a larger budget only holds more pictures, to be decoded again less often: past there it
  // goes on growing so only as far as `leftByWindow`, what the window's own pixels leave of the drawing
  // budget.
  static size_t Budget(size_t budgetAtOnePixel, float pixelsPerUnit, size_t leftByWindow);

  // Once before each frame's binds, with what the frame draws and the window's size in pixels.
  void BeginFrame(const DrawList& list, Vec2 windowSize);
  // With no texture, plain white is bound.
  void Bind(const Texture* texture);
  // Once after each frame's draws.
  void EndFrame();

  TextureCosts costs() const;

 private:
  struct Copy {
    GLuint name = 0;
    size_t pictureBytes = 0;  // None for a mask, whose copy is never given back.
    uint64_t lastFrame = 0;
    LevelSpan levels;
  };
  using Copies = std::map<std::weak_ptr<const char>, Copy, std::owner_less<>>;

  void FreeGone();
  size_t Upcoming() const;
  void KeepToBudget(size_t budget, size_t upcoming);
  void NoteNeeds(const DrawList& list, float pixelsPerUnit);
  LevelSpan NeededNow(const Texture& texture) const;
  Copies::iterator Upload(const Texture& texture, LevelSpan levels);
  void GiveBack(Copies::iterator copy);
  template <class Giving>
  void TimeGivingBack(const Giving& giving);

  size_t _pictureBudget;
  size_t _drawingBudget;
  size_t _pictureBytes = 0;
  uint64_t _frame = 0;
  Texture _white;
  Copies _copies;
  // What this frame's batches need of each texture that they draw.
  std::unordered_map<const Texture*, LevelSpan> _neededThisFrame;
  TextureCosts _costs;
  double _givingBackThisFrame = 0;
  TextureReleaser _releaser;
};
