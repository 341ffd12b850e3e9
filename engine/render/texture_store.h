// The renderer's GL copies of textures: made when first drawn, freed when their texture is gone.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>

#include "engine/render/texture.h"

class TextureStore {
 public:
  TextureStore();
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // With no texture, plain white is bound.
  void Bind(const Texture* texture);
  void FreeUnused();

 private:
  Texture _white;
  std::map<std::weak_ptr<const char>, GLuint, std::owner_less<>> _names;
};
