// A picture to draw from. Its pixels are fetched only when the renderer needs them and are not kept, so a
// headless run decodes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/math.h"

// Rows from the top down, with no padding. So uv (0, 0) is a picture's top left corner.
using Pixels = std::vector<uint8_t>;

constexpr size_t PixelBytes(int width, int height) { return size_t{4} * width * height; }

// Art is rasterised at this many texels to the world unit, unless it asks for another resolution.
inline constexpr float kArtTexelsPerUnit = 2;

// What a renderer's copies of textures have cost so far, for measuring.
struct TextureCosts {
  uint64_t decodes = 0;
  // The most that pictures' copies held at once. A copy counts as gone once it is given back, though the
  // releasing thread frees it only after the next hand-over, so GL's own peak may be a little higher.
  size_t mostPictureBytes = 0;
  // The longest that one frame spent giving copies back.
  double longestGiveBackMs = 0;
  // How often the worker freed what the frames gave back, and the longest that took.
  uint64_t releases = 0;
  double longestReleaseMs = 0;
  // How often it handed the heap's freed pages back to the system.
  uint64_t trims = 0;
};

class Texture {
 public:
  // Takes a picture's next bytes, red, green, blue and alpha to the pixel and premultiplied, rows from the
  // top down.
  using Take = std::function<void(std::span<const uint8_t>)>;
  // Hands the whole picture to `take` as it is decoded, a run of bytes at a time, so that it is never
  // held whole. It fails on a picture that turns out damaged, which may be once every byte is handed on.
  using Decoder = std::function<void(const Take& take)>;

  // A picture, drawn with mipmaps. Leave 8 clear pixels between the sprites of an atlas. Each kind fails
  // for a side of less than a pixel.
  Texture(int width, int height, Decoder decoder);
  // One that is made whole at once.
  Texture(int width, int height, const std::function<Pixels()>& make);
  // A clear mask of one byte of coverage to the pixel, drawn as white and filled in by Paint.
  Texture(int width, int height) : Texture(width, height, Decoder()) {}

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return _width; }
  int height() const { return _height; }
  Vec2 size() const { return {_width, _height}; }
  bool isMask() const { return !_decoder; }
  // Of a picture, anew at each call, to `take`. A decoder's failure, or bytes that do not fill the picture
  // exactly, are logged, and false tells `take`'s owner to show the picture clear.
  bool Decode(const Take& take) const;
  // The whole picture, or a clear one where it cannot be decoded.
  Pixels Decode() const;

  struct Patch {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Pixels coverage;
  };

  void Paint(Patch patch) { _patches.push_back(std::move(patch)); }

 private:
  friend class TextureStore;

  int _width;
  int _height;
  Decoder _decoder;
  mutable std::vector<Patch> _patches;  // Not yet taken by a renderer.
  // Its end tells a renderer to free its copy.
  std::shared_ptr<const char> _life = std::make_shared<char>();
};
