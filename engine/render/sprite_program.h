// The one shader, with the buffers that feed it a draw list. It stays bound for as long as it lives.
#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/draw_list.h"

class SpriteProgram {
 public:
  SpriteProgram();
  ~SpriteProgram();
  SpriteProgram(const SpriteProgram&) = delete;
  SpriteProgram& operator=(const SpriteProgram&) = delete;

  void Load(const DrawList& list);
  // Draws a batch of the loaded list with the bound texture.
  void Draw(const DrawList::Batch& batch);

 private:
  GLuint _program;
  GLint _view;
  GLint _grey;
  std::array<GLuint, 2> _buffers{};
};
