#include "engine/render/texture_store.h"

#include "engine/base/log.h"

namespace {

// Smaller mipmaps would blend an atlas's sprites into each other.
constexpr int kLastMipmap = 2;

void Allocate(const Texture& texture, GLint storage, GLenum format, const Pixels& pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, storage, texture.width(), texture.height(), 0, format, GL_UNSIGNED_BYTE,
               pixels.data());
}

size_t Area(const Texture& texture) { return static_cast<size_t>(texture.width()) * texture.height(); }

void UploadPicture(const Texture& texture, const Pixels& pixels) {
  if (pixels.size() != 4 * Area(texture)) {
    Fail("a texture of {} x {} was given {} bytes", texture.width(), texture.height(), pixels.size());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmap);
  // Blending two mipmaps would double a software renderer's work.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  Allocate(texture, GL_RGBA8, GL_RGBA, pixels);
  glGenerateMipmap(GL_TEXTURE_2D);
}

void UploadClearMask(const Texture& texture) {
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  Allocate(texture, GL_R8, GL_RED, Pixels(Area(texture)));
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
      texture->isMask() ? UploadClearMask(*texture) : UploadPicture(*texture, texture->Decode());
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
