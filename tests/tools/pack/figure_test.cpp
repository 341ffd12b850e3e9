/*
 * Checks how figures are packed, from an SVG of bones and a rig in Jsonnet to a skeleton that
 * plays. The tests write sources into a content folder, pack them, and look at the skeleton's
 * bounds and events, at the faults reported or at the sheets drawn. Bones refer to the shared part
 * as #cap, so a test that uses it has to call WriteHat before it packs.
 */
#include "engine/animation/skeleton.h"
#include "tests/support/packing_test.h"

namespace {

using testing::ElementsAre;

constexpr std::string_view kBody =
    R"(<g id="body" data-pivot="0 50"><rect x="-20" y="-50" width="40" height="100"/></g>)";

class FigureTest : public PackingTest {
 protected:
  FigureTest() { RegisterAnimationAssetTypes(); }

  void WriteFigure(std::string_view bones, std::string_view rig) {
    content.Write(
        "figures/veg/plant_pea.svg",
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200" data-skins="new worn">
                                 <g id="figure">{}{}</g></svg>)",
            kBody, bones));
    content.Write("figures/veg/all.jsonnet", fmt::format("{{ plant_pea: {} }}", rig));
  }
  // The cap repeats the brim, which stands on y 0 and reaches up by `height`. Placed at y -50 with
  // a height of 10, it covers -60 to -50 in the drawing.
  void WriteHat(int height) {
    content.Write(
        "figures/parts/gear.svg",
        fmt::format(
            R"(<svg><rect id="brim" y="-{0}" width="10" height="{0}"/><use id="cap" href="#brim"/></svg>)",
            height));
  }
  void LoadFigure() {
    PackAndOpen();
    skeleton.SetData(Load<SkeletonData>("plant_pea_SkeletonData"));
  }

  // Pictures have a rim of one pixel.
  static constexpr float kRim = 0.5F;
  Skeleton skeleton;
};

TEST_F(FigureTest, PacksBonesSkinsAndAnimationsThatPlayAsDrawn) {
  WriteHat(10);
  WriteFigure(R"(<g id="flash" data-hidden=""><rect x="80" width="10" height="10"/></g>
                 <g id="hat" data-skin="worn"><use href="#cap" y="-50"/></g>
                 <g id="foot"><rect x="-40" y="40" width="10" height="10"/></g>)",
              R"({ parents: { hat: 'head', head: 'body', foot: 'root' }, animations: { attack: {
                   duration: 2, events: [[0.25, 'attack']],
                   bones: { body: { y: [[0, 0], [1, 40, 'linear']] }, flash: { alpha: 1 }, tail: { x: 5 } } } } })");
  LoadFigure();
  // The hat needs its skin and the flash is hidden, which leaves the body and the foot: the foot
  // gives the left edge at -40, the body the rest.
  EXPECT_EQ(skeleton.Bounds(), (Rect{Vec2(-40, -50) - kRim, Vec2(20, 50) + kRim}));

  skeleton.SetSkin("worn");
  int events = 0;
  skeleton.Play("attack", false).OnEvent([&](const std::string&) { ++events; });
  // Times in the rig are fractions of the duration: 0.25 of 2 seconds is 0.5, which lies between
  // the two advances.
  skeleton.Advance(0.45F);
  EXPECT_EQ(events, 0);
  skeleton.Advance(0.55F);
  EXPECT_EQ(events, 1);
  // One second is halfway, so the body has risen 20 of its 40, and the hat, which hangs on it
  // through the head, reaches 50 + 10 + 20 = 80. The foot hangs on the root and stays at -50, and
  // the flash now shows up to x 90.
  EXPECT_EQ(skeleton.Bounds(), (Rect{Vec2(-40, -50) - kRim, Vec2(90, 80) + kRim}));

  EXPECT_EQ(Load<SpriteAtlas>("atlas_hero_draw")->GetSprite("plant_pea")->size, Vec2(120, 130));
}

TEST_F(FigureTest, IsPackedAnewWhenASharedPartChanges) {
  WriteFigure(R"(<use id="hat" href="#cap" y="-50"/>)", "{ animations: {} }");
  WriteHat(10);
  content.Pack();
  WriteHat(30);
  LoadFigure();
  // The hat stands on the body's top at 50, so the new part of 30 reaches 80. A stale picture
  // would still end at 60.
  EXPECT_EQ(skeleton.Bounds().max.y, 80 + kRim);
}

TEST_F(FigureTest, AMistakeIsReportedWithItsFileAndItsName) {
  struct Case {
    std::string bones;
    std::string tracks;
    std::string error;
  };
  const std::vector<Case> cases{
      {R"(<g id="hat" data-parent="neck"/>)", "", "neck"},
      {R"(<g id="a" data-parent="b"/><g id="b" data-parent="a"/>)", "", "hangs on itself"},
      {R"(<g id="body"/>)", "", "already a bone body"},
      {R"(<rect id="hat" data-skin="gold" width="5" height="5"/>)", "", "gold"},
      {R"(<use id="hat" href="#crown"/>)", "", "#crown"},
      {R"(<g id="cap"><use href="#cap"/></g>)", "", "bone cap hides"},
      {R"(<g id="brim"/><use id="hat" href="#cap"/>)", "", "bone brim hides"},
      {"<g>", "", "line 2"},
      {"", "turn: 1", "animation idle: there is no channel turn"},
      {"", "x: [[0, 0], [1, 1, 'wobbly']]", "wobbly"},
      {"", "x: [[0.5, 0], [0.2, 1]]", "in order"},
      {"", "x: [[1.5, 0]]", "1.5"},
  };
  WriteHat(10);
  for (const Case& each : cases) {
    WriteFigure(each.bones,
                "{ animations: { idle: { duration: 1, bones: { body: { " + each.tracks + " } } } } }");
    EXPECT_THAT(content.Pack(), ElementsAre(Mentions("figures/veg/plant_pea.svg", each.error)));
  }
  // The figure of the last case is still there, but the table no longer has an entry for it.
  content.Write("figures/veg/all.jsonnet", "{}");
  EXPECT_THAT(content.Pack(), ElementsAre(Mentions("plant_pea.svg", "rig")));
}

TEST_F(FigureTest, SheetsAreDrawnWhateverElseIsBroken) {
  WriteFigure("",
              "{ animations: { shrink: { duration: 1, bones: { body: { scale: [[0, 1], [1, 0]] } } } } }");
  content.Write("screens/Broken.jsonnet", "{");
  content.Write("figures/other/zombie_broken.svg", "<svg");
  EXPECT_THAT(Pack::DrawSheets({.content = content.content()}, content.root(), {"pea"}), ElementsAre());
  for (const char* sheet : {"/all_1.png", "/plant_pea.png", "/plant_pea.worn.png"}) {
    EXPECT_TRUE(std::filesystem::exists(content.root() + sheet)) << sheet;
  }
}

}  // namespace
