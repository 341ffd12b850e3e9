#include "engine/render/texture_store.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/base/log.h"

namespace {

// Smaller mipmaps would blend an atlas's sprites into each other.
constexpr int kMaxLevels = 3;
constexpr size_t kChannels = 4;
constexpr size_t kWindowBytesPerPixel = 4;
// GL's level of detail is log2 of texels per pixel, and it samples mipmap n from n - 0.5 up to n + 0.5. The
// choice of the finest mipmap keeps this far on the fine side of those bounds, for GL's rounding.
constexpr float kLevelLeeway = 1.0F / 64;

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

int Levels(glm::ivec2 size) {
  return std::min<int>(kMaxLevels, std::bit_width<unsigned>(std::min(size.x, size.y)));
}

size_t PictureBytes(glm::ivec2 size, int finestLevel) {
  size_t bytes = 0;
  for (int level = 0, levels = Levels(size); level < levels; ++level, size /= 2) {
    if (level >= finestLevel) bytes += kChannels * Area(size);
  }
  return bytes;
}

// The copy's own level 0 is the picture's `finestLevel`. Sampled by the same texture coordinates, it gives
// what the whole chain would give wherever the frame needs no finer mipmap.
void UploadPicture(glm::ivec2 size, Pixels pixels, int finestLevel) {
  if (pixels.size() != kChannels * Area(size)) {
    Fail("a texture of {} x {} was given {} bytes", size.x, size.y, pixels.size());
  }
  const int levels = Levels(size) - finestLevel;
  for (int level = 0; level < finestLevel; ++level, size /= 2) Halve(pixels, size);
  // Blending two mipmaps would double a software renderer's work.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  for (int level = 0; level < levels; ++level, size /= 2) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (level + 1 < levels) Halve(pixels, size);
  }
}

// A picture seen ever closer most likely grows on, as one that pops in does: one step ahead, it is made at
// most twice. The cost is that one which comes to rest needing its level 1 holds its whole chain until it
// is given back.
int RemadeLevel(int needed) { return std::max(needed - 1, 0); }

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

TextureStore::TextureStore(const Window& window, size_t pictureBudget, size_t drawingBudget)
    : _pictureBudget(pictureBudget),
      _drawingBudget(drawingBudget),
      _white(1, 1, [] { return Pixels(4, 255); }),
      _releaser(window) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

TextureStore::~TextureStore() {
  for (const auto& [life, copy] : _copies) glDeleteTextures(1, &copy.name);
}

int TextureStore::FinestLevel(float texelsPerPixel) {
  const float detail = std::log2(texelsPerPixel) - kLevelLeeway;
  if (!(detail > 0.5F)) return 0;
  return static_cast<int>(std::min(std::ceil(detail - 0.5F), float{kMaxLevels - 1}));
}

size_t TextureStore::Budget(size_t budgetAtOnePixel, float pixelsPerUnit, size_t leftByWindow) {
  // Where art at its own size first needs its finest mipmap.
  static const float kWholeCopies = kArtTexelsPerUnit / std::exp2(0.5F + kLevelLeeway);
  const auto atDensity = [budgetAtOnePixel](double density) {
    return static_cast<double>(budgetAtOnePixel) * density * density;
  };
  const double most = std::max(atDensity(kWholeCopies), static_cast<double>(leftByWindow));
  return static_cast<size_t>(std::min(atDensity(std::max(pixelsPerUnit, 1.0F)), most));
}

template <class Giving>
void TextureStore::TimeGivingBack(const Giving& giving) {
  const auto start = std::chrono::steady_clock::now();
  giving();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  _givingBackThisFrame += spent.count();
  _costs.longestGiveBackMs = std::max(_costs.longestGiveBackMs, _givingBackThisFrame);
}

void TextureStore::BeginFrame(const DrawList& list, Vec2 windowSize) {
  const float pixelsPerUnit = windowSize.x / list.view().width();
  ++_frame;
  _givingBackThisFrame = 0;
  FreeGone();
  NoteNeeds(list, pixelsPerUnit);
  const size_t upcoming = Upcoming();
  const size_t windowBytes = kWindowBytesPerPixel * Area(glm::ivec2(windowSize));
  const size_t leftByWindow = _drawingBudget - std::min(windowBytes, _drawingBudget);
  KeepToBudget(Budget(_pictureBudget, pixelsPerUnit, leftByWindow), upcoming);
  TimeGivingBack([this] { _releaser.HandOver(); });
}

void TextureStore::EndFrame() {
  TimeGivingBack([this] { _releaser.FrameDrawn(); });
}

void TextureStore::Bind(const Texture* texture) {
  if (!texture) texture = &_white;
  const int needed = NeededNow(*texture);
  auto copy = _copies.find(texture->_life);
  if (copy != _copies.end() && copy->second.finestLevel > needed) {
    GiveBack(copy);
    copy = Upload(*texture, RemadeLevel(needed));
  } else if (copy == _copies.end()) {
    copy = Upload(*texture, needed);
  } else {
    glBindTexture(GL_TEXTURE_2D, copy->second.name);
  }
  copy->second.lastFrame = _frame;
  for (const Texture::Patch& patch : std::exchange(texture->_patches, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RED, GL_UNSIGNED_BYTE,
                    patch.coverage.data());
  }
}

// A picture is drawn with the finest mipmap that any of the frame's batches may sample. What it draws is
// marked as drawn now, so that keeping to the budget spares it.
void TextureStore::NoteNeeds(const DrawList& list, float pixelsPerUnit) {
  _finestThisFrame.clear();
  for (const DrawList::Batch& batch : list.batches()) {
    const Texture& texture = batch.texture ? *batch.texture : _white;
    if (texture.isMask()) continue;
    const int level = std::min(FinestLevel(batch.texelsPerUnit / pixelsPerUnit), Levels(texture.size()) - 1);
    const auto [noted, added] = _finestThisFrame.try_emplace(&texture, level);
    if (!added) noted->second = std::min(noted->second, level);
  }
  for (const auto& [texture, level] : _finestThisFrame) {
    if (const auto copy = _copies.find(texture->_life); copy != _copies.end())
      copy->second.lastFrame = _frame;
  }
}

int TextureStore::NeededNow(const Texture& texture) const {
  const auto noted = _finestThisFrame.find(&texture);
  return noted == _finestThisFrame.end() ? 0 : noted->second;
}

TextureStore::Copies::iterator TextureStore::Upload(const Texture& texture, int finestLevel) {
  const Copy copy{.name = BindNewTexture(),
                  .pictureBytes = texture.isMask() ? 0 : PictureBytes(texture.size(), finestLevel),
                  .finestLevel = finestLevel};
  _pictureBytes += copy.pictureBytes;
  _costs.mostPictureBytes = std::max(_costs.mostPictureBytes, _pictureBytes);
  if (!texture.isMask()) ++_costs.decodes;
  // A picture that cannot be decoded is reported once, and shows black.
  Guarded([&] {
    texture.isMask() ? UploadClearMask(texture.size())
                     : UploadPicture(texture.size(), texture.Decode(), finestLevel);
  });
  return _copies.emplace(texture._life, copy).first;
}

TextureCosts TextureStore::costs() const {
  TextureCosts costs = _costs;
  costs.releases = _releaser.releases();
  costs.trims = _releaser.trims();
  costs.longestReleaseMs = _releaser.longestReleaseMs();
  return costs;
}

void TextureStore::GiveBack(Copies::iterator copy) {
  TimeGivingBack([&] { _releaser.Release(copy->second.name); });
  _pictureBytes -= copy->second.pictureBytes;
  _copies.erase(copy);
}

void TextureStore::FreeGone() {
  for (auto copy = _copies.begin(); copy != _copies.end();) {
    const auto next = std::next(copy);
    if (copy->first.expired()) GiveBack(copy);
    copy = next;
  }
}

// The bytes that this frame's new copies, and finer ones in place of coarse, will add.
size_t TextureStore::Upcoming() const {
  size_t bytes = 0;
  for (const auto& [texture, level] : _finestThisFrame) {
    const auto copy = _copies.find(texture->_life);
    if (copy == _copies.end()) {
      bytes += PictureBytes(texture->size(), level);
    } else if (copy->second.finestLevel > level) {
      bytes += PictureBytes(texture->size(), RemadeLevel(level)) - copy->second.pictureBytes;
    }
  }
  return bytes;
}

// Room is made before the frame decodes what it adds, so that the copies pass the budget only where one
// frame's own pictures do. What this frame draws stays. Of the rest, the copy that has held the most bytes
// idle for the most frames goes first, and what the last frame drew goes last, since the next one may well
// draw it again. Each copy given back costs one decode when it is next drawn, whatever its size: weighing
// idle frames by bytes gives back fewer copies for the room than age alone would, and fewer bytes to decode
// again than size alone.
void TextureStore::KeepToBudget(size_t budget, size_t upcoming) {
  if (_pictureBytes + upcoming <= budget) return;
  std::vector<Copies::iterator> idle;
  for (auto copy = _copies.begin(); copy != _copies.end(); ++copy) {
    if (copy->second.pictureBytes > 0 && copy->second.lastFrame < _frame) idle.push_back(copy);
  }
  std::ranges::sort(idle, std::greater(), [this](auto copy) {
    const uint64_t idleFrames = _frame - copy->second.lastFrame;
    return std::pair(idleFrames > 1, idleFrames * copy->second.pictureBytes);
  });
  for (const auto copy : idle) {
    if (_pictureBytes + upcoming <= budget) break;
    GiveBack(copy);
  }
}
