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

// A texture of 16 x 16 texels on a square of 4 units.
TEST(DrawListTest, ABatchKnowsTheFewestTexelsToAUnitThatGlMayTake) {
  const Texture picture(16, 16, [] { return Pixels(); });
  struct Case {
    float degrees;
    Vec2 scale;
    float texelsPerUnit;
  };
  const Case cases[]{
      {0, {1, 1}, 4}, {0, {2, 2}, 2}, {90, {1, 1}, 4}, {45, {1, 1}, 2 * std::sqrt(2.0F)}, {0, {2, 1}, 4}};
  for (const auto& [degrees, scale, texelsPerUnit] : cases) {
    DrawList list;
    list.AddQuad(Affine::From({0, 0}, degrees, scale), {{0, 0}, {4, 4}}, kWhole, {&picture});
    EXPECT_NEAR(list.batches().at(0).texelsPerUnit, texelsPerUnit, 1e-4) << degrees;
  }
  DrawList list;
  list.AddQuad({}, {{0, 0}, {4, 4}}, kWhole, {&picture});
  list.AddQuad({}, {{0, 0}, {8, 8}}, kWhole, {&picture});
  list.AddQuad(Affine::From({0, 0}, 0, {0, 1}), {{0, 0}, {1, 1}}, kWhole, {&picture});
  ASSERT_EQ(list.batches().size(), 1);
  EXPECT_EQ(list.batches()[0].texelsPerUnit, 2) << "the closest look counts; a collapsed quad shows nothing";
}

// Black and white texels alternate, so every mipmap but the finest is an even grey.
class CheckedPictureTest : public RendererTest {
 protected:
  static constexpr int kLarge = 2 * kSide;
  static constexpr Rect kSmall{{0, kSide / 2}, {kSide / 2, kSide}};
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

TEST_F(CheckedPictureTest, APictureDrawnLargerGetsItsFinerMipmapsInThatFrame) {
  const auto drawnOn = [&](const Rect& rect) {
    list.Clear();
    list.AddQuad({}, rect, kWhole, {&checks});
    return TopLeft();
  };
  EXPECT_THAT(drawnOn(kSmall).first, IsAbout({128, 128, 128}));
  EXPECT_EQ(LevelsHeld(), 1) << "four texels to a pixel need only the coarsest";
  EXPECT_THAT(drawnOn(kTexelToPixel), kChecksShow);
  EXPECT_EQ(LevelsHeld(), 3);
  EXPECT_THAT(drawnOn(kSmall).first, IsAbout({128, 128, 128}));
  EXPECT_EQ(decodes, 2) << "once for the coarse copy, once for the fine one, which serves both";
}

// A plain quad between the two keeps them in batches of their own.
TEST_F(CheckedPictureTest, APictureDrawnSmallAndLargeInOneFrameShowsItsDetailWhereItIsLarge) {
  list.AddQuad({}, kSmall, kWhole, {&checks});
  list.AddQuad({}, kSmall, kWhole, {.color = {0, 0, 1, 1}});
  list.AddQuad({}, kTexelToPixel, kWhole, {&checks});
  ASSERT_EQ(list.batches().size(), 3);
  EXPECT_THAT(TopLeft(), kChecksShow);
  EXPECT_EQ(decodes, 1);
}

// As a popup's picture does, from nothing to a little past its full size and back to it, over half a
// second. It needs ever finer mipmaps on the way.
TEST_F(CheckedPictureTest, APictureThatGrowsInIsDecodedAtMostTwice) {
  constexpr int kFrames = 30;
  constexpr float kOvershoot = 1.1F;
  for (int frame = 0; frame <= kFrames; ++frame) {
    const float t = static_cast<float>(frame) / kFrames;
    const float scale = t < 0.8F ? kOvershoot * t / 0.8F : glm::mix(kOvershoot, 1.0F, (t - 0.8F) / 0.2F);
    list.Clear();
    list.AddQuad(Affine::From({0, kSide}, 0, Vec2(scale)), {{0, -kLarge}, {kLarge, 0}}, kWhole, {&checks});
    if (frame < kFrames) renderer.Draw(list);
  }
  EXPECT_THAT(TopLeft(), kChecksShow);
  EXPECT_LE(decodes, 2);
}

// Two pictures of 8 x 8 pixels, with their mipmaps, are 336 bytes each, so a budget of one holds only the
// latest, and the second takes the first's room before it is decoded.
TEST_F(RendererTest, APictureNotDrawnLatelyGivesItsCopyBackOnceTheBudgetIsFullAndIsDecodedAgain) {
  constexpr size_t kOnePicture = size_t{4} * (8 * 8 + 4 * 4 + 2 * 2);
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

// Each picture fills the window at one texel to the pixel, so its copy is whole however many pixels a unit
// has. The budget grows with the square of the pixels to the unit until art at its own size, two texels to
// the unit, needs its finest mipmap, at about 1.4: past that, whole copies need no more, and it goes on
// growing only into what the window's pixels leave of the drawing budget. Two copies take 672 bytes, and
// the window's pixels 256.
TEST_F(RendererTest, ADenserWindowHasABudgetThatGrowsAsItsCopiesUntilTheyAreWholeThenIntoWhatItsPixelsLeave) {
  constexpr size_t kOnePicture = size_t{4} * (8 * 8 + 4 * 4 + 2 * 2);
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

// A picture of 8 x 8 pixels takes 336 bytes with its mipmaps, and one of 4 x 4 84. A budget of 700 holds
// three of them only once one of the two idle ones has given its copy back: the one that has held the more
// bytes idle for the more frames, which is the large one unless the small one has idled four times as long,
// or the large one was drawn in the last frame. Then both are drawn, the one kept first, so that it is not
// given back in turn.
TEST_F(RendererTest, TheCopyThatHasHeldTheMostBytesIdleTheLongestGoesFirst) {
  constexpr size_t kBudget = 700;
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

// A picture of 8 x 8 pixels drawn at half its size needs only its coarser mipmaps, 80 bytes, so a budget
// of 160 holds two of them. Drawn whole, one takes 336, and the other gives its room.
TEST_F(RendererTest, ACopyTakesTheRoomOfTheMipmapsThatItHolds) {
  Renderer budgeted(window, 160);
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
  EXPECT_EQ(budgeted.textureCosts().mostPictureBytes, 336) << "the second's room was made first";
}

}  // namespace
