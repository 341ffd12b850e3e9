/*
 * Tests the update screen from version check to loaded content. Two content folders stand for the
 * shipped and the published version, and a local server hands out the second. A test publishes a
 * crop, may make some requests fail, runs the update, and then reads back which crop the package
 * holds.
 */
#include "client/update/patch_logic.h"

#include "engine/assets/text_asset.h"
#include "engine/device/data_folder.h"
#include "engine/ui/engine.h"
#include "tests/support/content_fixture.h"
#include "tests/support/real_time.h"
#include "tests/support/test_server.h"
#include "tests/support/world_test.h"

namespace {

using testing::HasSubstr;
using Reply = TestServer::Reply;

// The shipped update screen, over a package of one table whose next version lies on the server.
class PatchLogicTest : public WorldTest {
 protected:
  // The canvas and its layer are created before the window is shown, and the package is
  // initialised from the shipped content, so that each test starts on the old crop.
  PatchLogicTest() {
    RegisterEngine();
    DataFolder::Set(data.path());
    GameObject::Create("layer1", GameObject::Create("Canvas"));
    Publish(shipped, "old");
    package.Initialize(shipped.parameters(server.url()));
    RunToEnd(world, UIManager::Instance().ShowWindow<PatchLogic>(true));
    screen = UIManager::Instance().GetWindow<PatchLogic>();
  }

  static void Publish(const ContentFixture& content, const std::string& crop) {
    content.Write("tables/Crop.jsonnet", "['" + crop + "']");
    EXPECT_THAT(content.Pack(), testing::IsEmpty());
  }

  Reply Serve(const TestServer::Request& request) const {
    return TestServer::ServeFile(remote.packageFolder(), request);
  }

  // Has the first `count` requests for a bundle answered with `reply`.
  void FailBundles(int count, const Reply& reply) {
    // The handler counts down its own copy, hence mutable. Requests for other files are served
    // normally and use up none of the failures.
    server.SetHandler([this, count, reply](const TestServer::Request& request) mutable {
      return request.path.find("Crop") != std::string::npos && count-- > 0 ? reply : Serve(request);
    });
  }

  // Reads the table from the package and not from the screen, so it proves which content is in use
  // after a success or a failure.
  std::string CropAfterUpdate() {
    RunToEnd(world, screen->DoHotUpdate());
    return package.LoadSync<TextAsset>("Crop").As<TextAsset>()->text();
  }

  Ref<GameObject> Part(const std::string& path) const { return screen->FindChild("UI/m_goUpdate" + path); }

  TempFolder data;
  ContentFixture shipped;
  ContentFixture remote;
  // Declared after the content folders, so it is destroyed before them and its handler does not
  // outlive what it reads.
  TestServer server{[this](const auto& request) { return Serve(request); }};
  Package& package = Packages::Create("GameAsset");
  Ref<PatchLogic> screen;
};

// Three failures are the most that one bundle survives: the fourth try succeeds here, and a fourth
// failure ends the update in the next test.
TEST_F(PatchLogicTest, AnUpdateGetsThroughThreeDroppedConnections) {
  Publish(remote, "new");
  FailBundles(3, {.body = "half of this", .fault = Reply::Fault::Drop});
  EXPECT_THAT(CropAfterUpdate(), HasSubstr("new"));
  EXPECT_EQ(Part("/m_goRemoteVersion/m_textRemoteVersion")->GetComponent<Text>()->text(), package.version());
  EXPECT_EQ(Part("/m_goProcess/m_imgProcess")->GetComponent<Image>()->fillAmount, 1);
  EXPECT_FALSE(Part("")->activeSelf());
}

TEST_F(PatchLogicTest, AFailedUpdateLeavesThePackageAndThePanel) {
  Publish(remote, "new");
  FailBundles(4, {.status = 500});
  EXPECT_THAT(CropAfterUpdate(), HasSubstr("old"));
  // Now every request fails, not just those for the bundle, and the old crop must still load.
  server.SetHandler([](const auto&) { return Reply{.status = 500}; });
  EXPECT_THAT(CropAfterUpdate(), HasSubstr("old"));
  EXPECT_TRUE(Part("")->activeSelf());
}

// The same crop is published again, so the update stops after the metadata and the progress bar
// stays hidden.
TEST_F(PatchLogicTest, WithNothingToFetchNoProgressShows) {
  Publish(remote, "old");
  CropAfterUpdate();
  EXPECT_EQ(Part("/m_textDesc")->GetComponent<Text>()->text(), "获取元数据！");
  EXPECT_TRUE(Part("")->activeSelf() && !Part("/m_goProcess")->activeSelf());
}

TEST_F(PatchLogicTest, ProgressIsAShareOfTheBytes) {
  const auto bar = Part("/m_goProcess/m_imgProcess")->GetComponent<Image>();
  // The bar follows the bytes, 524288 / 2097152 = 0.25, and not the files, which would give 3 / 10
  // = 0.3.
  screen->OnDownloadProcessChange(10, 3, 2097152, 524288);
  EXPECT_EQ(Part("/m_textDesc")->GetComponent<Text>()->text(), "资源更新524288/2097152(3/10)！");
  EXPECT_EQ(bar->fillAmount, 0.25F);
  // With a total of 0 bytes there is nothing to divide by, and the bar must show full.
  screen->OnDownloadProcessChange(1, 1, 0, 0);
  EXPECT_EQ(bar->fillAmount, 1);
  // 131072 / 1048576 is 0.125, and the result keeps two decimals without rounding up.
  EXPECT_EQ(PatchLogic::GetM(131072), 0.12);
}

}  // namespace
