/*
 * Checks whole runs of the packer on small content folders: what the source folders become, how
 * sprites and fonts come out, what the built-in package holds, which faults are reported and what
 * is remade after a change. A test writes sources, packs them and opens the result, then loads
 * assets by name and compares them. After a further write it has to pack and open again to see the
 * change.
 */
#include "engine/assets/audio_source.h"
#include "engine/assets/material.h"
#include "engine/text/font.h"
#include "engine/text/fonts.h"
#include "tests/support/packing_test.h"

namespace {

using testing::UnorderedElementsAre;
using Rgba = std::array<int, 4>;

class PackerTest : public PackingTest {
 protected:
  // A topic of one term, whose text is `chinese` in Chinese and the language's name in the others.
  void WriteTopic(const std::string& topic, const std::string& term, const std::string& chinese = "") {
    content.Write("text/" + topic + ".jsonnet", fmt::format(R"({{ {}: {{ Chinese: '{}' }} + {{ [name]: name
        for name in ['English', 'Chinese_tw', 'Korean', 'Japanese', 'Vietnamese', 'Russian', 'Spanish'] }} }})",
                                                            term, chinese));
  }

  // The braces make an end iterator, so this counts what lies directly in the cache folder.
  auto CacheEntries() const {
    return std::distance(std::filesystem::directory_iterator(content.cache()), {});
  }
};

// `offset` is in pixels from the point `uv` of the sprite's page.
Rgba PixelAt(const Sprite& sprite, Vec2 uv, Vec2 offset) {
  // A uv is a fraction of the page, so it is scaled to pixels before the offset is added; the
  // conversion then cuts off what is left of a fraction.
  const glm::ivec2 at = uv * sprite.texture->size() + offset;
  const Pixels pixels = sprite.texture->Decode();
  // Four bytes to a pixel, row by row: on a page 100 wide, the point (3, 2) starts at byte 812. An
  // index past the data throws in at().
  const size_t first = size_t{4} * (at.y * sprite.texture->width() + at.x);
  return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2), pixels.at(first + 3)};
}

TEST_F(PackerTest, EachFolderGivesItsKindOfAsset) {
  content.Write("tables/Levels.jsonnet", "{ count: import 'lib/count.libsonnet' }");
  content.Write("lib/count.libsonnet", "40");
  content.Write("sound/ding.ogg", "OggS");
  content.Write("materials/mat_gray.jsonnet", "{ grey: true }");
  content.Write("raw/notes.txt", "as it is");
  content.Write("prefabs/bell.jsonnet", "{ components: { AudioSource: { clip: 'sound_ding' } } }");
  // The screen names the bell as a template and the bell names the clip, so both references have
  // to resolve for the last check to pass.
  content.Write("screens/Home.jsonnet", "{ components: { Probe: { other: { template: 'bell' } } } }");
  WriteTopic("first", "Win");
  WriteTopic("second", "Lose");
  PackAndOpen();

  EXPECT_EQ(TextOf("Levels"), R"({"count":40})");
  // Both topics end up in one table for the language, with the terms in order.
  EXPECT_EQ(TextOf("lang_Korean"), R"({"Lose":"Korean","Win":"Korean"})");
  EXPECT_TRUE(Load<Material>("mat_gray")->grey());
  EXPECT_EQ(Files::Read(package.RawFilePath("notes")), "as it is");
  const Ref<GameObject> bell = Load<GameObject>("Home")->GetComponent<Probe>()->other;
  EXPECT_EQ(bell->GetComponent<AudioSource>()->clip->name(), "sound_ding");
}

TEST_F(PackerTest, SpritesArePremultipliedAndTheirEdgesRunOutward) {
  content.Write("art/ui/panel.svg", SolidSvg(31, 20, "rgba(255,0,0,0.4)", R"(data-slice="1 2 3 4")"));
  content.Write("art/ui/family.jsonnet", fmt::format("{{ blue: '{}', wide: '{}' }}", SolidSvg(9, 9, "blue"),
                                                     SolidSvg(1500, 10, "lime", R"(data-resolution="1")")));
  PackAndOpen();

  struct Case {
    const char* name;
    Vec2 size;
    Vec2 pixels;
    Rgba color;
  };
  // A unit takes two pixels unless data-resolution says otherwise: 31 x 20 gives 62 x 40, while
  // 1500 x 10 at a resolution of 1 keeps its numbers. An alpha of 0.4 is 102 of 255, and
  // premultiplying brings the full red down to 102 as well.
  for (const Case& expected : {Case{"ui/panel", {31, 20}, {62, 40}, {102, 0, 0, 102}},
                               Case{"ui/blue", {9, 9}, {18, 18}, {0, 0, 255, 255}},
                               Case{"ui/wide", {1500, 10}, {1500, 10}, {0, 255, 0, 255}}}) {
    SCOPED_TRACE(expected.name);
    const auto sprite = Load<Sprite>(expected.name);
    EXPECT_EQ(sprite->size, expected.size);
    EXPECT_EQ(glm::round(sprite->uv.size() * sprite->texture->size()), expected.pixels);
    EXPECT_EQ(PixelAt(*sprite, sprite->uv.center(), {0, 0}), expected.color);
    // A point 3.5 pixels outside a corner still has the sprite's colour, so the edge must be
    // repeated beyond the uv rectangle on both axes.
    EXPECT_EQ(PixelAt(*sprite, sprite->uv.min, Vec2(-3.5F)), expected.color);
    EXPECT_EQ(PixelAt(*sprite, sprite->uv.max, Vec2(3.5F)), expected.color);
  }
  EXPECT_EQ(Load<Sprite>("ui/panel")->borders, (SliceBorders{1, 2, 3, 4}));
  // A sprite with its own file and one from a family share a page when they are in the same
  // folder.
  EXPECT_EQ(Load<Sprite>("ui/panel")->texture, Load<Sprite>("ui/blue")->texture);
}

TEST_F(PackerTest, FontsKeepTheCharactersOfTextsTablesAndCode) {
  RegisterTextAssetTypes();
  WriteTopic("battle", "Win", "胜");
  content.Write("tables/Names.jsonnet", "'花'");
  const TempFolder code;
  Files::Write(code / "screen.cpp", "// 请");
  Pack::PackContent({.content = content.content(), .output = content.root(), .code = {code.path()}});
  Open(content.parameters());

  const auto font = Load<Font>("font_Chinese");
  // 胜 comes from the topic, 花 from a table and 请 from the code, where a comment is enough. A and é
  // are in none of the files written here, so the font has to bring them by itself.
  for (const char32_t character : std::u32string(U"胜花请Aé")) EXPECT_TRUE(font->HasGlyph(character));
  EXPECT_FALSE(font->HasGlyph(U'龙'));
  EXPECT_TRUE(Load<Font>("font")->HasGlyph(U'ж'));
}

TEST_F(PackerTest, BuiltInTemplatesNeedNeitherTheKeyNorTheGamesPackage) {
  content.Write("art/ui/bar.svg", SolidSvg(4, 4, "red"));
  content.Write("art/other/dot.svg", SolidSvg(4, 4, "red"));
  content.Write("prefabs/bar.jsonnet", "{ components: { Probe: { sprite: 'ui/bar' } } }");
  content.Write("builtin/Update.jsonnet", "{ components: { Probe: { other: { template: 'bar' } } } }");
  PackAndOpen();
  // With the game's folder gone, Update, the bar that it refers to and the bar's sprite have to
  // come from the built-in package. Nothing in Update leads to the other atlas, so that one stays
  // out.
  std::filesystem::remove_all(content.packageFolder());
  Packages::SetRoot(content.root());

  EXPECT_TRUE(Packages::BuiltIn().LoadSync<GameObject>("Update").As<GameObject>());
  EXPECT_FALSE(Packages::BuiltIn().Contains("atlas_other"));
  EXPECT_FALSE(package.Contains("Update"));
}

TEST_F(PackerTest, ReportsEveryFaultWithItsFileAndPacksTheRest) {
  content.Write("tables/Sound.jsonnet", "1");
  content.Write("tables/Broken.jsonnet", "import 'nowhere.libsonnet'");
  content.Write("art/ui/dot.svg", SolidSvg(4, 4, "red"));
  // Both files give a sprite "dot" in the atlas "ui", because the atlas is named after the first
  // folder below art.
  content.Write("art/ui/more/dot.svg", SolidSvg(4, 4, "red"));
  content.Write("art/ui/cut.svg", "<svg");
  // Left 3 and right 3 make 6, more than the width of 4.
  content.Write("art/ui/sliced.svg", SolidSvg(4, 4, "red", R"(data-slice="3 0 3 0")"));
  content.Write("text/short.jsonnet", "{ Hello: { English: 'Hello' } }");
  WriteTopic("first", "Win");
  WriteTopic("second", "Win");
  content.Write("screens/Names.jsonnet", R"({ components: {
      Probe: { sprite: 'ui/ghost', term: 'Unsaid', other: { template: 'lost' } }, AudioSource: { clip: 'hush' } } })");
  content.Write("screens/Part.jsonnet", "{}");
  content.Write("screens/Field.jsonnet", "{ components: { Probe: { colour: 1 } } }");
  content.Write("prefabs/loop.jsonnet", "{ components: { Probe: { other: { template: 'loop' } } } }");
  content.Write("prefabs/Part.jsonnet", "{}");
  content.Write("screens/Gadget.jsonnet", "{ children: [{ name: 'knob', components: { Gadget: {} } }] }");

  // Each fault must match one entry, in whatever order they come, and no others may appear. The
  // four for Names show that one bad reference doesn't hide the next.
  EXPECT_THAT(
      content.Pack(),
      UnorderedElementsAre(
          Mentions("tables/Broken.jsonnet", "nowhere.libsonnet"),
          Mentions("art/ui/dot.svg", "art/ui/more/dot.svg"), Mentions("art/ui/cut.svg"),
          Mentions("art/ui/sliced.svg", "data-slice"), Mentions("text/short.jsonnet", "Hello", "Chinese"),
          Mentions("text/first", "text/second", "Win"), Mentions("screens/Names.jsonnet", "ui/ghost"),
          Mentions("screens/Names.jsonnet", "Unsaid"), Mentions("screens/Names.jsonnet", "lost"),
          Mentions("screens/Names.jsonnet", "hush"),
          Mentions("screens/Gadget.jsonnet", "knob", "component Gadget"),
          Mentions("screens/Field.jsonnet", "colour"), Mentions("prefabs/loop.jsonnet", "itself"),
          Mentions("screens/Part.jsonnet", "prefabs/Part.jsonnet")));
  Open(content.parameters());
  EXPECT_EQ(TextOf("Sound"), "1");
}

TEST_F(PackerTest, RemakesOnlyWhatHasChangedEvenDeepInItsImports) {
  // The text is two imports away, and the first import is broken over two lines; a change to
  // inner.txt has to be noticed all the same.
  content.Write("tables/Levels.jsonnet", "import\n\"lib/outer.libsonnet\"");
  content.Write("lib/outer.libsonnet", "importstr 'inner.txt'");
  content.Write("lib/inner.txt", "old");
  content.Write("art/ui/dot.svg", SolidSvg(4, 4, "red"));
  PackAndOpen();
  const std::string version = package.version();
  const std::string oldBundle = PackedFile("Levels");
  const auto entries = CacheEntries();

  // Nothing imports this file, so neither the version nor the number of cache entries may change.
  content.Write("lib/unused.libsonnet", "0");
  PackAndOpen();
  EXPECT_EQ(package.version(), version);
  EXPECT_EQ(CacheEntries(), entries);

  content.Write("lib/inner.txt", "new");
  content.Write("art/ui/dot.svg", SolidSvg(6, 6, "red"));
  PackAndOpen();
  EXPECT_EQ(TextOf("Levels"), R"("new")");
  EXPECT_EQ(Load<Sprite>("ui/dot")->size, Vec2(6));
  // Changed content goes to a file of another name, and the old one must not stay behind.
  EXPECT_FALSE(Files::Size(oldBundle));
}

TEST_F(PackerTest, ADamagedCacheIsMadeAgain) {
  content.Write("tables/Levels.jsonnet", "1");
  content.Pack();
  for (const auto& entry : std::filesystem::directory_iterator(content.cache())) {
    // Cutting each entry in half leaves files that exist but can't be whole, which the next run
    // has to notice.
    std::filesystem::resize_file(entry, entry.file_size() / 2);
  }
  PackAndOpen();
  EXPECT_EQ(TextOf("Levels"), "1");
}

}  // namespace
