// The renderer's GL copies of textures: made when first drawn, freed when their texture is gone. Pictures
// that have not been drawn lately give their copies back once all of them together pass a budget, and are
// decoded again when they are next drawn; masks are painted bit by bit, so theirs stay.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/texture.h"

class TextureStore {
 public:
  explicit TextureStore(size_t pictureBudget);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Once before each frame's binds.
  void BeginFrame();
  // With no texture, plain white is bound.
  void Bind(const Texture* texture);

 private:
  struct Copy {
    GLuint name = 0;
    size_t pictureBytes = 0;  // None for a mask, whose copy is never given back.
    uint64_t lastFrame = 0;
  };
  using Copies = std::map<std::weak_ptr<const char>, Copy, std::owner_less<>>;

  void FreeGone();
  void KeepToBudget();
  Copies::iterator Upload(const Texture& texture);

  size_t _pictureBudget;
  size_t _pictureBytes = 0;
  uint64_t _frame = 0;
  Texture _white;
  Copies _copies;
};
