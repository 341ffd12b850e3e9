#include "engine/render/texture_store.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <span>
#include <vector>

#include "engine/base/log.h"

namespace {

// Smaller mipmaps would blend an atlas's sprites into each other.
constexpr int kMaxLevels = 3;
constexpr size_t kChannels = 4;
constexpr size_t kWindowBytesPerPixel = 4;
// GL's level of detail is log2 of texels per pixel, and it samples mipmap n from n - 0.5 up to n + 0.5. The
// choice of the finest mipmap keeps this far on the fine side of those bounds, and that of the coarsest as
// far on the coarse side, for GL's rounding.
constexpr float kLevelLeeway = 1.0F / 64;

size_t Area(glm::ivec2 size) { return static_cast<size_t>(size.x) * size.y; }

// The mipmap that GL samples at a level of detail.
int SampledLevel(float detail) {
  if (!(detail > 0.5F)) return 0;
  return static_cast<int>(std::min(std::ceil(detail - 0.5F), float{kMaxLevels - 1}));
}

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

size_t PictureBytes(glm::ivec2 size, TextureStore::LevelSpan levels) {
  size_t bytes = 0;
  for (int level = 0; level <= levels.coarsest; ++level, size /= 2) {
    if (level >= levels.finest) bytes += kChannels * Area(size);
  }
  return bytes;
}

// Rows of the picture that are uploaded at a time: a multiple of what a copy's coarsest mipmap halves
// them by, so that each strip starts on a whole row of every mipmap.
constexpr int kStripRows = 64;
static_assert(kStripRows % (1 << (kMaxLevels - 1)) == 0);

// Makes a picture's copy as the picture is decoded, a strip of rows at a time, so that the whole picture
// is never held at once. The copy's own level 0 is the picture's mipmap `levels.finest`. Sampled by the same
// texture coordinates, it gives what the whole chain would give wherever the frame needs no finer mipmap
// and no coarser one than the copy holds.
class StripUpload {
 public:
  StripUpload(glm::ivec2 size, TextureStore::LevelSpan levels)
      : _width(size.x),
        _finestLevel(levels.finest),
        _levels(levels.coarsest + 1 - levels.finest),
        _copySize(size / (1 << levels.finest)),
        _strip(kChannels * size.x * kStripRows) {
    // Blending two mipmaps would double a software renderer's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexStorage2D(GL_TEXTURE_2D, _levels, GL_RGBA8, _copySize.x, _copySize.y);
  }

  void Take(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
      const size_t taken = std::min(bytes.size(), _strip.size() - _filled);
      std::copy_n(bytes.begin(), taken, _strip.begin() + static_cast<ptrdiff_t>(_filled));
      _filled += taken;
      bytes = bytes.subspan(taken);
      if (_filled == _strip.size()) Flush();
    }
  }

  // Once the last byte is taken.
  void Finish() { Flush(); }

  // In place of what a picture that failed to decode gave.
  void Clear() {
    std::ranges::fill(_strip, 0);
    glm::ivec2 size = _copySize;
    for (int level = 0; level < _levels; ++level, size /= 2) {
      const auto rows = static_cast<int>(_strip.size() / (kChannels * size.x));
      for (int top = 0; top < size.y; top += rows) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, std::min(rows, size.y - top), GL_RGBA,
                        GL_UNSIGNED_BYTE, _strip.data());
      }
    }
  }

 private:
  void Flush() {
    glm::ivec2 size(_width, static_cast<int>(_filled / (kChannels * _width)));
    int top = _top;
    for (int level = 0; level < _finestLevel; ++level, size /= 2, top /= 2) Halve(_strip, size);
    for (int level = 0; level < _levels; ++level, size /= 2, top /= 2) {
      if (size.y > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        _strip.data());
      }
      if (level + 1 < _levels) Halve(_strip, size);
    }
    _top += kStripRows;
    _filled = 0;
  }

  int _width;
  int _finestLevel;
  int _levels;
  glm::ivec2 _copySize;
  Pixels _strip;
  size_t _filled = 0;
  // The picture's row that the strip starts at.
  int _top = 0;
};

void UploadPicture(const Texture& texture, TextureStore::LevelSpan levels) {
  StripUpload upload(texture.size(), levels);
  if (texture.Decode([&](std::span<const uint8_t> bytes) { upload.Take(bytes); })) {
    upload.Finish();
  } else {
    upload.Clear();
  }
}

// A picture seen ever closer most likely grows on, as one that pops in does, and one seen from ever
// further off shrinks on: one step ahead, it is made at most twice each way. The cost is that one which
// comes to rest needing its level 1 holds its whole chain until it is given back.
TextureStore::LevelSpan Remade(TextureStore::LevelSpan held, TextureStore::LevelSpan needed, int levels) {
  return {.finest = needed.finest < held.finest ? std::max(needed.finest - 1, 0) : held.finest,
          .coarsest =
              needed.coarsest > held.coarsest ? std::min(needed.coarsest + 1, levels - 1) : held.coarsest};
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
  return SampledLevel(std::log2(texelsPerPixel) - kLevelLeeway);
}

int TextureStore::CoarsestLevel(float texelsPerPixel) {
  return SampledLevel(std::log2(texelsPerPixel) + kLevelLeeway);
}

size_t TextureStore::Budget(size_t budgetAtOnePixel, float pixelsPerUnit, size_t leftByWindow) {
  // Where art at its own size first needs its finest mipmap.
  static const float kFinestCopies = kArtTexelsPerUnit / std::exp2(0.5F + kLevelLeeway);
  const auto atDensity = [budgetAtOnePixel](double density) {
    return static_cast<double>(budgetAtOnePixel) * density * density;
  };
  const double most = std::max(atDensity(kFinestCopies), static_cast<double>(leftByWindow));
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
  const LevelSpan needed = NeededNow(*texture);
  auto copy = _copies.find(texture->_life);
  if (copy == _copies.end()) {
    copy = Upload(*texture, needed);
  } else if (!copy->second.levels.Holds(needed)) {
    const LevelSpan remade = Remade(copy->second.levels, needed, Levels(texture->size()));
    GiveBack(copy);
    copy = Upload(*texture, remade);
  } else {
    glBindTexture(GL_TEXTURE_2D, copy->second.name);
  }
  copy->second.lastFrame = _frame;
  for (const Texture::Patch& patch : std::exchange(texture->_patches, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RED, GL_UNSIGNED_BYTE,
                    patch.coverage.data());
  }
}

// A picture is drawn with the mipmaps from the finest that any of the frame's batches may sample to the
// coarsest. What it draws is marked as drawn now, so that keeping to the budget spares it.
void TextureStore::NoteNeeds(const DrawList& list, float pixelsPerUnit) {
  _neededThisFrame.clear();
  for (const DrawList::Batch& batch : list.batches()) {
    const Texture& texture = batch.texture ? *batch.texture : _white;
    if (texture.isMask()) continue;
    const int coarsestThere = Levels(texture.size()) - 1;
    const int finest = std::min(FinestLevel(batch.texelsPerUnit / pixelsPerUnit), coarsestThere);
    const int coarsest = std::min(CoarsestLevel(batch.mostTexelsPerUnit / pixelsPerUnit), coarsestThere);
    LevelSpan& noted = _neededThisFrame.try_emplace(&texture, LevelSpan{finest, coarsest}).first->second;
    noted.finest = std::min(noted.finest, finest);
    noted.coarsest = std::max(noted.coarsest, coarsest);
  }
  for (auto& [texture, levels] : _neededThisFrame) {
    // A picture that covers no pixel needs only its coarsest mipmap.
    levels.coarsest = std::max(levels.coarsest, levels.finest);
    if (const auto copy = _copies.find(texture->_life); copy != _copies.end())
      copy->second.lastFrame = _frame;
  }
}

TextureStore::LevelSpan TextureStore::NeededNow(const Texture& texture) const {
  const auto noted = _neededThisFrame.find(&texture);
  return noted == _neededThisFrame.end() ? LevelSpan{0, Levels(texture.size()) - 1} : noted->second;
}

TextureStore::Copies::iterator TextureStore::Upload(const Texture& texture, LevelSpan levels) {
  const Copy copy{.name = BindNewTexture(),
                  .pictureBytes = texture.isMask() ? 0 : PictureBytes(texture.size(), levels),
                  .levels = levels};
  _pictureBytes += copy.pictureBytes;
  _costs.mostPictureBytes = std::max(_costs.mostPictureBytes, _pictureBytes);
  if (!texture.isMask()) ++_costs.decodes;
  // A picture that cannot be decoded is reported once, and shows clear.
  texture.isMask() ? UploadClearMask(texture.size()) : UploadPicture(texture, levels);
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

// The bytes that this frame's new copies, and remade ones in place of those that lack a mipmap, will add.
size_t TextureStore::Upcoming() const {
  size_t bytes = 0;
  for (const auto& [texture, levels] : _neededThisFrame) {
    const auto copy = _copies.find(texture->_life);
    if (copy == _copies.end()) {
      bytes += PictureBytes(texture->size(), levels);
    } else if (const LevelSpan held = copy->second.levels; !held.Holds(levels)) {
      bytes += PictureBytes(texture->size(), Remade(held, levels, Levels(texture->size()))) -
               copy->second.pictureBytes;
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
