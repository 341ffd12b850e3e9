/*
 * Packs a small set of content into bundles, opens the result as a package and checks what loading
 * gives back, from cached and idle assets to scrambled and damaged files. The fixture's
 * constructor does the first pack and open, so a test starts with a package in place. Tests that
 * change content or damage files pack or open again before they load. The damage tests share one
 * table of ways to spoil a file and expect one logged error that names it.
 */
#include <sstream>

#include "engine/assets/audio_source.h"
#include "engine/assets/codec.h"
#include "tests/support/packing_test.h"

namespace {

using testing::ElementsAre;

class PackageTest : public PackingTest {
 protected:
  // The prefab draws the picture, so loading "card" also needs the atlas bundle, which the damage
  // tests rely on. The sum in the table shows that tables are evaluated: "[1, 1 + 1]" comes back
  // as "[1,2]".
  PackageTest() {
    content.Write("tables/Levels.jsonnet", "[1, 1 + 1]");
    content.Write("art/common/dot.svg", SolidSvg(4, 4, "red"));
    content.Write("prefabs/card.jsonnet", "{ components: { Probe: { sprite: 'common/dot' } } }");
    PackAndOpen();
  }
};

struct Damage {
  const char* name;
  void (*apply)(const std::string& path);
};

// Each entry changes the file in place. "cut" takes off the last three bytes, while "garbled"
// overwrites four bytes in the middle and keeps the size, so a check of the size alone would miss
// it: in a file of 100 bytes, bytes 50 to 53 change.
const std::array<Damage, 4> kDamages{{
    {"missing", [](const std::string& path) { std::filesystem::remove(path); }},
    {"empty", [](const std::string& path) { Files::Write(path, ""); }},
    {"cut", [](const std::string& path) { std::filesystem::resize_file(path, *Files::Size(path) - 3); }},
    {"garbled",
     [](const std::string& path) {
       std::string bytes = Files::Read(path);
       bytes.replace(bytes.size() / 2, 4, "ZZZZ");
       Files::Write(path, bytes);
     }},
}};

TEST_F(PackageTest, AnAsynchronousLoadEndsOnTheNextFrameEvenWhenCachedOrMissing) {
  EXPECT_EQ(TextOf("Levels"), "[1,2]");
  AssetHandle cached = package.LoadAsync<TextAsset>("Levels");
  const AssetHandle missing = package.LoadAsync<TextAsset>("Nothing");
  // The handle is a parameter and not a capture, because a coroutine keeps its parameters but not
  // the closure, which is gone at the end of this statement.
  const Task<> waiter = [](AssetHandle handle) -> Task<> { co_await handle; }(cached);
  // Even the cached handle gives no asset before the step, so a caller meets the same order of
  // events whether or not the asset was at hand.
  EXPECT_FALSE(cached.done() || missing.done() || waiter.done() || cached.As<TextAsset>());

  world.Step();
  EXPECT_TRUE(cached.done() && missing.done() && waiter.done() && cached.As<TextAsset>());
  EXPECT_FALSE(missing.As<TextAsset>());
  cached.Release();
  EXPECT_FALSE(cached.As<TextAsset>());
}

// The names come close to real ones: a table asked for as a sound, an atlas asked for as a prefab,
// a sprite missing from an existing atlas, and a sprite without its folder.
TEST_F(PackageTest, AnAssetOfAnotherKindCountsAsMissing) {
  EXPECT_FALSE(Load<AudioClip>("Levels"));
  EXPECT_FALSE(Load<GameObject>("atlas_common"));
  EXPECT_FALSE(Load<Sprite>("common/none"));
  EXPECT_FALSE(Load<Sprite>("dot"));
}

TEST_F(PackageTest, AnAssetThatIsPutHidesThePackedOne) {
  package.Put("Levels", std::make_shared<TextAsset>("mine"));
  EXPECT_EQ(TextOf("Levels"), "mine");
}

TEST_F(PackageTest, IdleAssetsStayWithinTheBudgetButHeldOnesAndTemplatesAlwaysStay) {
  // Each table comes to about 1000 bytes, so a budget of 2500 has room for two idle ones but not
  // for three.
  for (const char* name : {"A", "B", "C", "D"}) {
    content.Write(fmt::format("tables/{}.jsonnet", name), "std.repeat('x', 1000)");
  }
  content.Write("art/held/dot.svg", SolidSvg(40, 40, "red"));
  content.Pack();
  PackageParameters parameters = content.parameters();
  parameters.idleBudget = 2500;
  Open(parameters);

  const Ref<GameObject> card = Load<GameObject>("card");
  const auto held = Load<Sprite>("held/dot");
  // Weak pointers watch A and B without holding them; shared ones would keep both from ever being
  // idle.
  const std::weak_ptr a = Load<TextAsset>("A");
  const std::weak_ptr b = Load<TextAsset>("B");
  Load<TextAsset>("C");
  // This second use makes A more recent than B, so B is the one to go when room is needed for D.
  Load<TextAsset>("A");
  Load<TextAsset>("D");

  EXPECT_FALSE(a.expired());
  EXPECT_TRUE(b.expired());
  // The comparison is of pointers, so a fresh copy with equal contents would fail it.
  EXPECT_EQ(Load<Sprite>("held/dot"), held);
  EXPECT_EQ(Load<GameObject>("card"), card);
}

TEST_F(PackageTest, BundlesAreScrambledWithTheKey) {
  std::string file = Files::Read(PackedFile("Levels"));
  // The file has to be longer than the key, or the loop below would never show that the key
  // repeats.
  ASSERT_GT(file.size(), kBundleKey.size());
  // Applying the same exclusive or twice gives back the first bytes, so this undoes the
  // scrambling. Byte 16 meets kBundleKey[0] again, byte 17 meets kBundleKey[1], and so on.
  for (size_t i = 0; i < file.size(); ++i) file[i] ^= kBundleKey[i % 16];
  EXPECT_EQ(Decompress(file), "[1,2]");

  Open({.decryption = std::make_shared<Pack::Unscrambler>("another key"), .folder = content.packageFolder()});
  EXPECT_EQ(TextOf("Levels"), "missing");
  EXPECT_THAT(Logged(), ElementsAre(Mentions(PackedFile("Levels"), "another key")));
}

TEST_F(PackageTest, AsksTheServiceForTheMethodThatTheManifestRecords) {
  // Both ways of reading leave out the four bytes of "head": one reports an offset, the other
  // hands out a stream that begins after them.
  struct HeaderSkipper : Pack::Unscrambler {
    HeaderSkipper() : Unscrambler("") {}
    uint64_t LoadFromFileOffset(const BundleFileInfo&) const override { return 4; }
    std::unique_ptr<std::istream> LoadFromStream(const BundleFileInfo& file) const override {
      return std::make_unique<std::istringstream>(Files::Read(file.filePath).substr(4));
    }
    // With a buffer of five bytes, a longer stream arrives in several pieces.
    uint32_t GetManagedReadBufferSize() const override { return 5; }
  };
  const std::string file = "head" + Compress("hello", 1);
  for (const auto method : {BundleInfo::Method::Offset, BundleInfo::Method::Stream}) {
    const TempFolder folder;
    // Size and hash cover the file as it lies on disk, with "head" included.
    const BundleInfo bundle{"greeting", method, std::ssize(file), HashOf(file)};
    Files::Write(folder / bundle.fileName(), file);
    WriteManifest({"1", {{"greeting", {"text", bundle}}}}, folder.path());
    Open({.decryption = std::make_shared<HeaderSkipper>(), .folder = folder.path()});
    EXPECT_EQ(TextOf("greeting"), "hello");
  }
}

TEST_F(PackageTest, ADamagedBundleIsOneErrorThatNamesItAndSparesTheOthers) {
  const std::string path = PackedFile("atlas_common-");
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // Packing again undoes the damage of the round before. The path found before the loop stays
    // valid, as the same content packs to the same name.
    PackAndOpen();
    damage.apply(path);
    EXPECT_FALSE(Load<GameObject>("card"));
    // The second load must fail without logging again, since a single message is expected below.
    EXPECT_FALSE(Load<GameObject>("card"));
    EXPECT_EQ(TextOf("Levels"), "[1,2]");
    EXPECT_THAT(Logged(), ElementsAre(Mentions(path)));
  }
}

TEST_F(PackageTest, ADamagedPageIsNoticedOnlyWhenDrawnAndStaysClear) {
  const std::string path = PackedFile("atlas_common.0");
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    PackAndOpen();
    damage.apply(path);
    const auto texture = Load<Sprite>("common/dot")->texture;
    // The sprite loads without a word, because the page's file is not looked at until Decode.
    EXPECT_THAT(Logged(), ElementsAre());
    EXPECT_EQ(texture->Decode(), Pixels(PixelBytes(texture->width(), texture->height())));
    EXPECT_THAT(Logged(), ElementsAre(Mentions(path)));
  }
}

TEST_F(PackageTest, ADamagedManifestIsOneErrorThatNamesItAndLeavesThePackageEmpty) {
  const std::string path = PackedFile(".manifest");
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    PackAndOpen();
    damage.apply(path);
    // The fixture read the manifest before it was damaged, so the package has to be opened again
    // to meet the damage.
    EXPECT_FALSE(Open(content.parameters()));
    EXPECT_EQ(TextOf("Levels"), "missing");
    EXPECT_THAT(Logged(), ElementsAre(Mentions(path)));
  }
}

}  // namespace
