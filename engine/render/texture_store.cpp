#include "engine/render/texture_store.h"

#include <algorithm>
#include <bit>

#include "engine/base/log.h"

namespace {

// Smaller mipmaps would blend an atlas's sprites into each other.
constexpr int kMaxLevels = 3;
constexpr size_t kChannels = 4;

size_t Area(glm::ivec2 size) { return static_cast<size_t>(size.x) * size.y; }

// In place of glGenerateMipmap, for which a software renderer first spends some 80 ms compiling shaders.
// It works in place: each pixel is written after the last read of that place.
void Halve(Pixels& pixels, glm::ivec2 size) {
  const size_t rowBytes = kChannels * size.x;
  uint8_t* halved = pixels.data();
  for (int y = 0; y + 1 < size.y; y += 2) {
    const uint8_t* upper = &pixels[y * rowBytes];
    for (int x = 0; x + 1 < size.x; x += 2, upper += 2 * kChannels) {
      const uint8_t* lower = upper + rowBytes;
      for (size_t c = 0; c < kChannels; ++c) {
        *halved++ = (upper[c] + upper[c + kChannels] + lower[c] + lower[c + kChannels] + 2) / 4;
      }
    }
  }
}

void UploadPicture(glm::ivec2 size, Pixels pixels) {
  if (pixels.size() != kChannels * Area(size)) {
    Fail("a texture of {} x {} was given {} bytes", size.x, size.y, pixels.size());
  }
  const int levels = std::min<int>(kMaxLevels, std::bit_width<unsigned>(std::min(size.x, size.y)));
  // Blending two mipmaps would double a software renderer's work.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  for (int level = 0; level < levels; ++level, size /= 2) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (level + 1 < levels) Halve(pixels, size);
  }
}

void UploadClearMask(glm::ivec2 size) {
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
               Pixels(Area(size)).data());
}

GLuint BindNewTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

}  // namespace

TextureStore::TextureStore() : _white(1, 1, [] { return Pixels(4, 255); }) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

TextureStore::~TextureStore() {
  for (const auto& [life, name] : _names) glDeleteTextures(1, &name);
}

void TextureStore::Bind(const Texture* texture) {
  if (!texture) texture = &_white;
  if (const auto known = _names.find(texture->_life); known != _names.end()) {
    glBindTexture(GL_TEXTURE_2D, known->second);
  } else {
    _names.emplace(texture->_life, BindNewTexture());
    // A picture that cannot be decoded is reported once, and shows black.
    Guarded([&] {
      texture->isMask() ? UploadClearMask(texture->size())
                        : UploadPicture(texture->size(), texture->Decode());
    });
  }
  for (const Texture::Patch& patch : std::exchange(texture->_patches, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RED, GL_UNSIGNED_BYTE,
                    patch.coverage.data());
  }
}

void TextureStore::FreeUnused() {
  std::erase_if(_names, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    glDeleteTextures(1, &entry.second);
    return true;
  });
}
