#include "engine/render/renderer.h"

#include <malloc.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/device/files.h"
#include "engine/device/window.h"
#include "engine/render/sprite_program.h"
#include "engine/render/texture_store.h"

namespace {

constexpr int kChannels = 4;

// The software renderer takes and frees its working blocks, of 64 KiB and a little more, by the hundred
// thousand as it draws; the heap keeps those. Anything larger, as are the copies of all but the smallest
// pictures, the C library maps by itself, so that its pages go back to the system as soon as it is freed:
// otherwise the pictures that come and go would leave the heap ever larger, and only a trim would hand its
// holes back.
constexpr int kOwnMappingBytes = 96 << 10;

void Clear(glm::ivec2 size) {
  glViewport(0, 0, size.x, size.y);
  glScissor(0, 0, size.x, size.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClipTo(const Rect& clip, const Rect& view, Vec2 size) {
  const glm::ivec2 min = glm::round((clip.min - view.min) / view.size() * size);
  const glm::ivec2 max = glm::round((clip.max - view.min) / view.size() * size);
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void FlipRows(Pixels& pixels, ptrdiff_t rowBytes) {
  for (auto top = pixels.begin(), end = pixels.end(); end - top > rowBytes;
       top += rowBytes, end -= rowBytes) {
    std::swap_ranges(top, top + rowBytes, end - rowBytes);
  }
}

void AppendToString(void* string, void* bytes, int count) {
  static_cast<std::string*>(string)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

struct Renderer::State {
  State(const Window& window, size_t pictureBudget, size_t drawingBudget)
      : window(window), textures(window, pictureBudget, drawingBudget) {}

  const Window& window;
  SpriteProgram program;
  TextureStore textures;
};

Renderer::Renderer(const Window& window, size_t pictureBudget, size_t drawingBudget)
    : _state(std::make_unique<State>(window, pictureBudget, drawingBudget)) {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  glEnable(GL_SCISSOR_TEST);
}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list) {
  const Vec2 size = _state->window.size();
  _state->textures.BeginFrame(list, size);
  Clear(size);
  _state->program.Load(list);
  for (const DrawList::Batch& batch : list.batches()) {
    _state->textures.Bind(batch.texture);
    ClipTo(batch.clip, list.view(), size);
    _state->program.Draw(batch);
  }
  _state->textures.EndFrame();
}

TextureCosts Renderer::textureCosts() const { return _state->textures.costs(); }

void Renderer::Finish() const { glFinish(); }

Pixels Renderer::ReadPixels() const {
  const glm::ivec2 size = _state->window.size();
  const ptrdiff_t rowBytes = ptrdiff_t{kChannels} * size.x;
  Pixels pixels(rowBytes * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  FlipRows(pixels, rowBytes);
  return pixels;
}

void Renderer::Capture(const std::string& file) const {
  const glm::ivec2 size = _state->window.size();
  std::string png;
  if (!stbi_write_png_to_func(AppendToString, &png, size.x, size.y, kChannels, ReadPixels().data(), 0))
    Fail("cannot encode the picture {}", file);
  Files::Write(file, png);
}
