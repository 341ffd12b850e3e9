#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/device/owned.h"
#include "engine/device/window.h"
#include "engine/render/texture_store.h"
#include "tests/support/run_test.h"
#include "tests/support/temp_folder.h"

namespace {

using Rgb = std::array<int, 3>;

constexpr int kSide = 8;
constexpr Rect kView{{0, 0}, {kSide, kSide}};
constexpr Rect kWhole{{0, 0}, {1, 1}};

auto IsAbout(Rgb rgb) { return testing::Pointwise(testing::DoubleNear(2), rgb); }

// What the renderer's worker does comes soon after the frame that asks for it: a hang's guard, not a
// measure of speed.
bool Soon(const std::function<bool()>& done) {
  constexpr auto kPatience = std::chrono::seconds(30);
  constexpr auto kPoll = std::chrono::milliseconds(1);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kPoll);
  return done();
}

// A white picture that counts its decodes.
std::unique_ptr<Texture> Counted(int& decodes, int side = kSide) {
  return std::make_unique<Texture>(side, side, [&decodes, side] {
    ++decodes;
    return Pixels(size_t{4} * side * side, 255);
  });
}

class RendererTest : public RunTest {
 protected:
  RendererTest() { list.Reset(kView, 1); }

  void Fill(const Brush& brush) { list.AddQuad({}, kView, kWhole, brush); }

  // y counts from the top.
  Rgb DrawnAt(int x, int y) { return DrawnAt(x, y, renderer); }
  Rgb DrawnAt(int x, int y, Renderer& by) {
    by.Draw(list);
    const Pixels pixels = by.ReadPixels();
    const int at = 4 * (y * kSide + x);
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
  }

  Window window{{.width = kSide, .height = kSide, .offscreen = true}};
  Renderer renderer{window};
  DrawList list;
};

TEST_F(RendererTest, BrushesBlendOverWhatLiesBelow) {
  const Texture halfClear(1, 1, [] { return Pixels{100, 40, 0, 128}; });
  const std::pair<Brush, Rgb> cases[]{{{&halfClear}, {100, 40, 127}},
                                      {{&halfClear, {1, 1, 1, 0.5F}}, {50, 20, 191}},
                                      {{&halfClear, {2, 2, 2, 1}}, {128, 80, 127}},
                                      {{&halfClear, kWhite, true}, {53, 53, 180}}};
  for (const auto& [brush, expected] : cases) {
    list.Clear();
    Fill({.color = {0, 0, 1, 1}});
    Fill(brush);
    EXPECT_THAT(DrawnAt(4, 4), IsAbout(expected));
  }
}

TEST_F(RendererTest, ClipsNestAndEnd) {
  list.PushClip({{0, 4}, {8, 8}});
  list.PushClip({{4, 0}, {8, 8}});
  Fill({.color = {1, 0, 0, 1}});
  list.PopClip();
  Fill({.color = {0, 1, 0, 0.5F}});
  list.PopClip();
  EXPECT_THAT(DrawnAt(4, 3), IsAbout({128, 128, 0}));
  EXPECT_THAT(DrawnAt(3, 3), IsAbout({0, 128, 0}));
  EXPECT_THAT(DrawnAt(4, 4), IsAbout({0, 0, 0}));
}

TEST_F(RendererTest, APictureStandsUprightInTheCapture) {
  const Texture redOverBlue(1, 2, [] { return Pixels{255, 0, 0, 255, 0, 0, 255, 255}; });
  const TempFolder folder;
  Fill({&redOverBlue});
  renderer.Draw(list);
  renderer.Capture(folder / "shot.png");

  int width = 0;
  int height = 0;
  const Owned<uint8_t, stbi_image_free> shot(
      stbi_load((folder / "shot.png").c_str(), &width, &height, nullptr, 4));
  ASSERT_EQ(Vec2(width, height), Vec2(kSide));
  EXPECT_EQ(Pixels(shot.get(), shot.get() + 4), (Pixels{255, 0, 0, 255}));
  EXPECT_THAT([&] { renderer.Capture(folder / "shot.png/under.png"); }, FailsNaming("under.png"));
}

TEST_F(RendererTest, FineDetailAveragesOutWhenDrawnSmall) {
  constexpr int kLarge = 4 * kSide;
  const Texture dots(kLarge, kLarge, [] {
    Pixels pixels(size_t{4} * kLarge * kLarge);
    for (int y = 0; y < kLarge / 2; y += 4) {
      for (int x = 0; x < kLarge; x += 4) std::fill_n(&pixels[size_t{4} * (y * kLarge + x)], 4, 240);
    }
    return pixels;
  });
  Fill({&dots});
  EXPECT_THAT(DrawnAt(7, 3), IsAbout({15, 15, 15}));
  EXPECT_THAT(DrawnAt(0, 4), IsAbout({0, 0, 0}));
}

TEST_F(RendererTest, AMaskShowsWhatIsPaintedAfterItsFirstUse) {
  Texture mask(kSide, kSide);
  Fill({&mask, {1, 1, 0, 1}});
  EXPECT_THAT(DrawnAt(2, 1), IsAbout({0, 0, 0}));
  mask.Paint({2, 1, 1, 1, {200}});
  EXPECT_THAT(DrawnAt(2, 1), IsAbout({200, 200, 0}));
}

TEST_F(RendererTest, ATextureIsDecodedOnceAndFreedWhenItIsGone) {
  int decodes = 0;
  auto texture = std::make_unique<Texture>(1, 1, [&] { return Pixels(4, ++decodes); });
  Fill({texture.get()});
  EXPECT_EQ(decodes, 0);
  renderer.Draw(list);
  renderer.Draw(list);
  EXPECT_EQ(decodes, 1);

  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  ASSERT_TRUE(glIsTexture(name));
  list.Clear();
  texture.reset();
  renderer.Draw(list);
  EXPECT_TRUE(Soon([name] { return !glIsTexture(name); }));
  EXPECT_TRUE(Soon([this] { return renderer.textureCosts().releases == 1; })) << "on the worker";
  EXPECT_TRUE(Soon([this] { return renderer.textureCosts().trims == 1; })) << "and the heap trimmed";
}

// What GL's mipmap of a picture of `size` holds at `level`: each texel the rounded mean of four above it,
// with an odd last row or column left out.
Pixels MipmapOf(Pixels pixels, glm::ivec2 size, int level) {
  for (; level > 0; --level, size /= 2) {
    Pixels halved;
    for (int y = 0; y + 1 < size.y; y += 2) {
      for (int x = 0; x + 1 < size.x; x += 2) {
        for (int c = 0; c < 4; ++c) {
          const auto at = [&](int dx, int dy) { return int{pixels[4 * ((y + dy) * size.x + x + dx) + c]}; };
          halved.push_back(static_cast<uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4));
        }
      }
    }
    pixels = std::move(halved);
  }
  return pixels;
}

// Opaque noise, with more rows than a copy is made of at a time and an odd count of them at every mipmap.
// Each mipmap is drawn a texel to the pixel, eight rows at a time, from the top, across the seams between
// strips, and at the bottom; the picture is handed over in runs that end mid-row. It is drawn as a picture
// of its own at each mipmap, whose copy holds that one alone, and as one picture drawn ever smaller, whose
// copy is made again with all three.
TEST_F(RendererTest, APictureDecodedARunAtATimeShowsEveryMipmapAsAWholeOneWould) {
  constexpr glm::ivec2 kSize{10, 151};
  constexpr size_t kRun = 97;
  Pixels noise(size_t{4} * kSize.x * kSize.y);
  uint32_t seed = 7;
  for (size_t at = 0; at < noise.size(); ++at) {
    seed = seed * 1664525 + 1013904223;
    noise[at] = at % 4 == 3 ? 255 : static_cast<uint8_t>(seed >> 24);
  }
  const auto picture = [&] {
    return std::make_unique<Texture>(kSize.x, kSize.y, [&](const Texture::Take& take) {
      for (size_t at = 0; at < noise.size(); at += kRun)
        take(std::span<const uint8_t>(noise).subspan(at, std::min(kRun, noise.size() - at)));
    });
  };
  const auto shared = picture();
  for (int level = 0; level < 3; ++level) {
    const auto own = picture();
    for (const Texture* texture : {own.get(), shared.get()}) {
      const bool alone = texture == own.get();
      const glm::ivec2 size = kSize / (1 << level);
      const Pixels expected = MipmapOf(noise, kSize, level);
      for (const int from : {0, 60 >> level, 124 >> level, size.y}) {
        const int top = std::min(from, size.y - kSide);
        SCOPED_TRACE(
            fmt::format("level {}, rows from {}, {}", level, top, alone ? "alone" : "with the others"));
        list.Reset(kView, 1);
        list.AddQuad({}, {{0, static_cast<float>(kSide + top - size.y)}, {size.x, kSide + top}}, kWhole,
                     {texture});
        renderer.Draw(list);
        const Pixels drawn = renderer.ReadPixels();
        for (int y = 0; y < kSide; ++y) {
          for (int x = 0; x < std::min(size.x, kSide); ++x) {
            const size_t at = 4 * ((top + y) * size.x + x);
            const size_t shown = 4 * (y * kSide + x);
            ASSERT_THAT((Rgb{drawn[shown], drawn[shown + 1], drawn[shown + 2]}),
                        IsAbout({expected[at], expected[at + 1], expected[at + 2]}))
                << x << ", " << y;
          }
        }
      }
    }
  }
}

// The copy takes the first strip of a picture that fails after its first run of rows, is given too few, or
// too many. Drawn at a texel to the pixel and small, it has all three mipmaps.
TEST_F(RendererTest, APictureThatIsNotDecodedWholeShowsClearAtEveryMipmapAndIsReportedOnce) {
  constexpr int kRows = 200;
  constexpr int kRun = 100;
  struct Case {
    const char* name;
    int rowsHanded;
    bool fails;
    const char* reported;
  };
  const Case cases[]{{"failing part way", kRun, true, "cut short"},
                     {"short of rows", kRun, false, "was given 3200 bytes"},
                     {"with rows to spare", 3 * kRun, false, "more than 6400 bytes"}};
  for (const auto& [name, rowsHanded, fails, reported] : cases) {
    SCOPED_TRACE(name);
    const Texture broken(kSide, kRows, [&](const Texture::Take& take) {
      const Pixels run(PixelBytes(kSide, kRun), 255);
      for (int rows = 0; rows < rowsHanded; rows += kRun) take(run);
      if (fails) Fail("it is cut short");
    });
    Renderer by(window);
    list.Clear();
    Fill({.color = {0, 0, 1, 1}});
    list.AddQuad({}, {{0, kSide - kRows}, {kSide, kSide}}, kWhole, {&broken});
    list.AddQuad({}, {{kSide / 2, kSide / 2}, {kSide, kSide}}, kWhole, {&broken});
    EXPECT_THAT(DrawnAt(0, 0, by), IsAbout({0, 0, 255})) << "a texel to the pixel";
    ExpectOneErrorNaming(reported);
    const uint64_t decodes = by.textureCosts().decodes;
    EXPECT_THAT(DrawnAt(kSide - 1, 0, by), IsAbout({0, 0, 255})) << "fifty texels to the pixel";
    EXPECT_EQ(by.textureCosts().decodes, decodes) << "its clear copy stays";
  }
}

// A side of no pixels would have the store count no mipmaps, and divide by a width of none: such a picture
// is refused before anything can draw it.
TEST_F(RendererTest, APictureOrMaskWithASideOfNoPixelsIsRefused) {
  for (const glm::ivec2 size : {glm::ivec2(0, kSide), glm::ivec2(kSide, 0), glm::ivec2(-1, kSide)}) {
    const auto make = [&] { const Texture empty(size.x, size.y, [] { return Pixels(); }); };
    EXPECT_THAT(make, FailsNaming(fmt::format("a picture of {} x {}", size.x, size.y)));
  }
  EXPECT_THAT([] { const Texture mask(kSide, 0); }, FailsNaming("a picture of 8 x 0"));
}

// Art has two texels to the unit. At 1334 x 750 a pixel is a unit, and at 2400 x 1080 1.44 of them.
TEST(TextureStoreTest, APictureNeedsNoMipmapFinerThanItsPixelsCanShow) {
  struct Case {
    float pixelsPerUnit;
    float scale;
    int level;
  };
  const Case cases[]{{1, 1, 1},     {1, 0.5F, 2},     {1, 0.25F, 2}, {1, 1.3F, 1}, {1, 1.5F, 0},
                     {1.44F, 1, 0}, {1.44F, 0.6F, 1}, {2, 1, 0},     {2, 4, 0}};
  for (const auto& [pixelsPerUnit, scale, level] : cases) {
    EXPECT_EQ(TextureStore::FinestLevel(2 / (pixelsPerUnit * scale)), level) << pixelsPerUnit << " " << scale;
  }
  EXPECT_EQ(TextureStore::FinestLevel(std::sqrt(2.0F)), 0) << "GL samples the finer one at the bound";
  EXPECT_EQ(TextureStore::FinestLevel(2 * std::sqrt(2.0F)), 1);
  constexpr float kJustPast = 1.005F;
  EXPECT_EQ(TextureStore::FinestLevel(std::sqrt(2.0F) * kJustPast), 0) << "GL's rounding may still take it";
  EXPECT_EQ(TextureStore::FinestLevel(2 * std::sqrt(2.0F) * kJustPast), 1);
}

TEST(TextureStoreTest, APictureNeedsNoMipmapCoarserThanItsPixelsCanShow) {
  constexpr float kJustShort = 0.995F;
  struct Case {
    float texelsPerPixel;
    int level;
    const char* why;
  };
  const Case cases[]{{0.5F, 0, "magnified"},
                     {1.3F, 0, ""},
                     {2, 1, ""},
                     {16, 2, "there are no more"},
                     {std::sqrt(2.0F) * kJustShort, 1, "GL's rounding may take it"},
                     {2 * std::sqrt(2.0F) * kJustShort, 2, "GL's rounding may take it"}};
  for (const auto& [texelsPerPixel, level, why] : cases) {
    EXPECT_EQ(TextureStore::CoarsestLevel(texelsPerPixel), level) << texelsPerPixel << " texels: " << why;
  }
}

// A texture of 16 x 16 texels on a square of 4 units.
TEST(DrawListTest, ABatchKnowsTheFewestAndTheMostTexelsToAUnitThatGlMayTake) {
  const Texture picture(16, 16, [] { return Pixels(); });
  struct Case {
    float degrees;
    Vec2 scale;
    float fewest;
    float most;
  };
  const Case cases[]{{0, {1, 1}, 4, 4},  {0, {2, 2}, 2, 2},
                     {90, {1, 1}, 4, 4}, {45, {1, 1}, 2 * std::sqrt(2.0F), 4 * std::sqrt(2.0F)},
                     {0, {2, 1}, 4, 4},  {0, {1, 0.5F}, 8, 8}};
  for (const auto& [degrees, scale, fewest, most] : cases) {
    SCOPED_TRACE(fmt::format("turned {} degrees, scaled {} by {}", degrees, scale.x, scale.y));
    DrawList list;
    list.AddQuad(Affine::From({0, 0}, degrees, scale), {{0, 0}, {4, 4}}, kWhole, {&picture});
    EXPECT_NEAR(list.batches().at(0).texelsPerUnit, fewest, 1e-4);
    EXPECT_NEAR(list.batches().at(0).mostTexelsPerUnit, most, 1e-4);
  }
  DrawList list;
  list.AddQuad({}, {{0, 0}, {4, 4}}, kWhole, {&picture});
  list.AddQuad({}, {{0, 0}, {8, 8}}, kWhole, {&picture});
  list.AddQuad(Affine::From({0, 0}, 0, {0, 1}), {{0, 0}, {1, 1}}, kWhole, {&picture});
  ASSERT_EQ(list.batches().size(), 1);
  EXPECT_EQ(list.batches()[0].texelsPerUnit, 2) << "the closest look counts; a collapsed quad shows nothing";
  EXPECT_EQ(list.batches()[0].mostTexelsPerUnit, 4) << "and so does the furthest";
}

// Black and white texels alternate, so every mipmap but the finest is an even grey.
class CheckedPictureTest : public RendererTest {
 protected:
  static constexpr int kLarge = 2 * kSide;
  // Three texels to a pixel, where the finest mipmap alone would show single texels.
  static constexpr Rect kSmall{{0, kSide - kLarge / 3.0F}, {kLarge / 3.0F, kSide}};
  static constexpr Rect kTexelToPixel{{0, kSide - kLarge}, {kLarge, kSide}};

  // The two pixels at the top left.
  std::pair<Rgb, Rgb> TopLeft(Renderer& by) { return {DrawnAt(0, 0, by), DrawnAt(1, 0, by)}; }
  std::pair<Rgb, Rgb> TopLeft() { return TopLeft(renderer); }

  static int LevelsHeld() {
    GLint levels = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_LEVELS, &levels);
    return levels;
  }

  int decodes = 0;
  const Texture checks{kLarge, kLarge, [this] {
                         ++decodes;
                         Pixels pixels(size_t{4} * kLarge * kLarge, 255);
                         for (int y = 0; y < kLarge; ++y) {
                           for (int x = (y + 1) % 2; x < kLarge; x += 2)
                             std::fill_n(&pixels[size_t{4} * (y * kLarge + x)], 3, 0);
                         }
                         return pixels;
                       }};
};

const auto kChecksShow = testing::Pair(IsAbout({255, 255, 255}), IsAbout({0, 0, 0}));
const auto kGreyShows = testing::Pair(IsAbout({128, 128, 128}), IsAbout({128, 128, 128}));

// Drawn at one size and then at the other, a picture is made anew with the mipmaps of both, which serve the
// first size again. Three texels to a pixel need only the coarsest, and one only the finest.
TEST_F(CheckedPictureTest, APictureDrawnAtANewSizeGetsItsMipmapsForItInThatFrame) {
  for (const bool smallFirst : {true, false}) {
    SCOPED_TRACE(smallFirst ? "small, then large" : "large, then small");
    Renderer by(window);
    decodes = 0;
    const auto drawnOn = [&](bool small) {
      list.Clear();
      list.AddQuad({}, small ? kSmall : kTexelToPixel, kWhole, {&checks});
      EXPECT_THAT(TopLeft(by), small ? kGreyShows : kChecksShow);
    };
    drawnOn(smallFirst);
    EXPECT_EQ(LevelsHeld(), 1);
    drawnOn(!smallFirst);
    EXPECT_EQ(LevelsHeld(), 3);
    drawnOn(smallFirst);
    EXPECT_EQ(decodes, 2) << "once for the first copy, once for the whole one, which serves both";
  }
}

// A plain quad between the two keeps them in batches of their own, and whichever is drawn over the other,
// each shows the mipmap of its size.
TEST_F(CheckedPictureTest, APictureDrawnSmallAndLargeInOneFrameShowsEachAsItsSizeNeeds) {
  for (const bool smallOnTop : {false, true}) {
    SCOPED_TRACE(smallOnTop ? "the small one on top" : "the large one on top");
    Renderer by(window);
    list.Clear();
    list.AddQuad({}, smallOnTop ? kTexelToPixel : kSmall, kWhole, {&checks});
    list.AddQuad({}, kSmall, kWhole, {.color = {0, 0, 1, 1}});
    list.AddQuad({}, smallOnTop ? kSmall : kTexelToPixel, kWhole, {&checks});
    ASSERT_EQ(list.batches().size(), 3);
    EXPECT_THAT(TopLeft(by), smallOnTop ? kGreyShows : kChecksShow);
    EXPECT_THAT((std::pair{DrawnAt(kSide - 2, 0, by), DrawnAt(kSide - 1, 0, by)}), kChecksShow)
        << "beside it";
  }
  EXPECT_EQ(decodes, 2) << "once for each renderer";
}

// As a popup's picture does, from nothing to a little past its full size and back to it, over half a
// second, it needs ever finer mipmaps; shrinking away from its full size, ever coarser ones.
TEST_F(CheckedPictureTest, APictureThatGrowsInOrShrinksAwayIsDecodedAtMostTwice) {
  constexpr int kFrames = 30;
  constexpr float kOvershoot = 1.1F;
  const auto growing = [](float t) {
    return t < 0.8F ? kOvershoot * t / 0.8F : glm::mix(kOvershoot, 1.0F, (t - 0.8F) / 0.2F);
  };
  const auto shrinking = [](float t) { return 1 - t; };
  for (const bool grows : {true, false}) {
    SCOPED_TRACE(grows ? "growing in" : "shrinking away");
    Renderer by(window);
    decodes = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const float t = static_cast<float>(frame) / kFrames;
      list.Clear();
      list.AddQuad(Affine::From({0, kSide}, 0, Vec2(grows ? growing(t) : shrinking(t))),
                   {{0, -kLarge}, {kLarge, 0}}, kWhole, {&checks});
      by.Draw(list);
    }
    list.Clear();
    list.AddQuad({}, grows ? kTexelToPixel : kSmall, kWhole, {&checks});
    EXPECT_THAT(TopLeft(by), grows ? kChecksShow : kGreyShows);
    EXPECT_LE(decodes, 2);
  }
}

// Two pictures of 8 x 8 pixels, drawn at a texel to the pixel, need only their finest mipmap, 256 bytes
// each, so a budget of one holds only the latest, and the second takes the first's room before it is
// decoded.
TEST_F(RendererTest, APictureNotDrawnLatelyGivesItsCopyBackOnceTheBudgetIsFullAndIsDecodedAgain) {
  constexpr size_t kOnePicture = size_t{4} * kSide * kSide;
  Renderer budgeted(window, kOnePicture);
  std::map<uint8_t, int> decodes;
  const auto plain = [&](uint8_t red) {
    return std::make_unique<Texture>(kSide, kSide, [&decodes, red] {
      ++decodes[red];
      Pixels pixels(size_t{4} * kSide * kSide, 255);
      for (size_t at = 0; at < pixels.size(); at += 4) pixels[at] = red;
      return pixels;
    });
  };
  const auto first = plain(0);
  const auto second = plain(100);
  const auto drawnRed = [&](const Texture& texture) {
    list.Reset(kView, 1);
    Fill({&texture});
    budgeted.Draw(list);
    return static_cast<int>(budgeted.ReadPixels()[0]);
  };

  EXPECT_EQ(drawnRed(*first), 0);
  EXPECT_EQ(drawnRed(*second), 100);
  EXPECT_EQ(drawnRed(*second), 100);
  EXPECT_EQ(decodes, (std::map<uint8_t, int>{{0, 1}, {100, 1}}));
  EXPECT_EQ(drawnRed(*first), 0) << "its copy was given back, and it is made again";
  EXPECT_EQ(decodes, (std::map<uint8_t, int>{{0, 2}, {100, 1}}));
  EXPECT_EQ(drawnRed(*first), 0);
  EXPECT_EQ(decodes[0], 2) << "what was drawn last stays";
  EXPECT_EQ(budgeted.textureCosts().mostPictureBytes, kOnePicture) << "room is made before a decode";
}

// Each picture fills the window at one texel to the pixel, so its copy is its finest mipmap however many
// pixels a unit has. The budget grows with the square of the pixels to the unit until art at its own size,
// two texels to the unit, needs its finest mipmap, at about 1.4: past that, copies need no more, and it
// goes on growing only into what the window's pixels leave of the drawing budget. Two copies take 512
// bytes, and the window's pixels 256.
TEST_F(RendererTest,
       ADenserWindowHasABudgetThatGrowsAsItsCopiesUntilTheyAreAsFineAsTheArtThenIntoWhatItsPixelsLeave) {
  constexpr size_t kOnePicture = size_t{4} * kSide * kSide;
  constexpr size_t kWindowBytes = size_t{4} * kSide * kSide;
  constexpr size_t kAmple = size_t{1} << 20;
  struct Case {
    size_t budget;
    float pixelsPerUnit;
    size_t drawingBudget;
    bool olderGivenBack;
  };
  const Case cases[]{{kOnePicture * 3 / 2, 1, kAmple, true},
                     {kOnePicture * 3 / 2, 1.2F, kAmple, false},
                     {kOnePicture, 1.39F, kAmple, true},
                     {kOnePicture * 11 / 10, 1.39F, kAmple, false},
                     {kOnePicture * 9 / 10, 1.45F, kAmple, true},
                     {kOnePicture, 2.88F, kWindowBytes, true},
                     {kOnePicture * 11 / 10, 2.88F, kWindowBytes, false},
                     {kOnePicture, 2.88F, kWindowBytes / 2, true},
                     {kOnePicture, 2.88F, kWindowBytes + 2 * kOnePicture - 1, true},
                     {kOnePicture, 2.88F, kWindowBytes + 2 * kOnePicture, false}};
  for (const auto& [budget, pixelsPerUnit, drawingBudget, olderGivenBack] : cases) {
    SCOPED_TRACE(fmt::format("a budget of {} at {} pixels to the unit, and a drawing budget of {}", budget,
                             pixelsPerUnit, drawingBudget));
    Renderer budgeted(window, budget, drawingBudget);
    int decodes = 0;
    const auto older = Counted(decodes);
    const auto newer = Counted(decodes);
    const Rect view{{0, 0}, Vec2(kSide / pixelsPerUnit)};
    for (const Texture* texture : {older.get(), newer.get(), newer.get(), older.get()}) {
      list.Reset(view, 1);
      list.AddQuad({}, view, kWhole, {texture});
      budgeted.Draw(list);
    }
    EXPECT_EQ(decodes, olderGivenBack ? 3 : 2);
  }
}

// Pictures of one pixel take four bytes, as plain white does, so a budget of four holds one. A frame that
// draws two passes it, and keeps both all the same.
TEST_F(RendererTest, ACopyThatTheFrameDrawsIsNotGivenBackBeforeIt) {
  const Texture picture(1, 1, [] { return Pixels(4, 255); });
  const Texture other(1, 1, [] { return Pixels(4, 255); });
  for (const Texture* first : {&picture, static_cast<const Texture*>(nullptr)}) {
    SCOPED_TRACE(first ? "a picture" : "plain white");
    Renderer stingy(window, 4);
    for (const std::vector<const Texture*>& frame :
         std::vector<std::vector<const Texture*>>{{first}, {first, &other}}) {
      list.Clear();
      for (const Texture* texture : frame) Fill({texture});
      stingy.Draw(list);
    }
    EXPECT_EQ(stingy.textureCosts().decodes, 2) << "one for each";
  }
}

// Drawn over the window, a picture of 8 x 8 pixels needs only its finest mipmap, 256 bytes, and one of 4 x 4
// 64. A budget of 540 holds three of them only once one of the two idle ones has given its copy back: the
// one that has held the more bytes idle for the more frames, which is the large one unless the small one
// has idled four times as long, or the large one was drawn in the last frame. Then both are drawn, the one
// kept first, so that it is not given back in turn.
TEST_F(RendererTest, TheCopyThatHasHeldTheMostBytesIdleTheLongestGoesFirst) {
  constexpr size_t kBudget = 540;
  struct Case {
    int blanksAfterSmall;
    int blanksAfterLarge;
    bool largeGoes;
  };
  for (const auto& [blanksAfterSmall, blanksAfterLarge, largeGoes] :
       {Case{0, 1, true}, Case{8, 1, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(fmt::format("{} blank frames after the small picture and {} after the large one",
                             blanksAfterSmall, blanksAfterLarge));
    Renderer budgeted(window, kBudget);
    std::map<std::string, int> decodes;
    const auto small = Counted(decodes["small"], kSide / 2);
    const auto large = Counted(decodes["large"]);
    const auto newer = Counted(decodes["newer"]);
    std::vector<const Texture*> frames{small.get()};
    frames.insert(frames.end(), blanksAfterSmall, nullptr);
    frames.push_back(large.get());
    frames.insert(frames.end(), blanksAfterLarge, nullptr);
    frames.push_back(newer.get());
    // The one kept first.
    frames.push_back(largeGoes ? small.get() : large.get());
    frames.push_back(largeGoes ? large.get() : small.get());
    for (const Texture* texture : frames) {
      list.Clear();
      Fill({texture});
      budgeted.Draw(list);
    }
    EXPECT_EQ(decodes[largeGoes ? "large" : "small"], 2) << "given back";
    EXPECT_EQ(decodes[largeGoes ? "small" : "large"], 1) << "kept";
  }
}

// A picture of 8 x 8 pixels drawn at half its size needs only its mipmap of 4 x 4, 64 bytes, so a budget of
// 160 holds two of them. Drawn whole, one is made anew with its two finest, 320 bytes, which adds 256: the
// other gives its room where the budget cannot hold 384.
TEST_F(RendererTest, ACopyTakesTheRoomOfTheMipmapsThatItHolds) {
  for (const auto& [budget, secondKept] : {std::pair{160, false}, {352, false}, {400, true}}) {
    SCOPED_TRACE(fmt::format("a budget of {}", budget));
    Renderer budgeted(window, budget);
    int decodes = 0;
    const auto first = Counted(decodes);
    const auto second = Counted(decodes);
    const auto draw = [&](const Texture& texture, float scale) {
      list.Reset(kView, 1);
      list.AddQuad({}, Rect{{0, 0}, Vec2(kSide * scale)}, kWhole, {&texture});
      budgeted.Draw(list);
    };
    draw(*first, 0.5F);
    draw(*second, 0.5F);
    draw(*first, 0.5F);
    EXPECT_EQ(decodes, 2) << "both coarse copies fit";
    draw(*first, 1);
    EXPECT_EQ(budgeted.textureCosts().mostPictureBytes, secondKept ? 384 : 320);
  }
}

}  // namespace
