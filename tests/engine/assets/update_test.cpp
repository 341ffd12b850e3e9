/*
 * Runs the whole update against a local test server: ask for the version, fetch its manifest,
 * download the bundles that are missing, then restart and see which version is in use. The fixture
 * keeps three folders apart: the shipped package, the data folder that receives downloads, and the
 * content folder that the server offers. Restart opens the package again over the same data
 * folder, as a later run of the game would. Spoil puts faults into chosen replies, so tests can
 * make any of the steps fail.
 */
#include "engine/assets/codec.h"
#include "engine/device/data_folder.h"
#include "tests/support/packing_test.h"
#include "tests/support/real_time.h"
#include "tests/support/test_server.h"

namespace {

using testing::ElementsAre;
using Reply = TestServer::Reply;
using Request = TestServer::Request;

// The server's version changes one of the two shipped tables, and adds two.
class UpdateTest : public PackingTest {
 protected:
  // The order matters. The shipped copy is taken between the two packs, as a later one would
  // already hold the new tables and leave nothing to update. The data folder is set before the
  // first open, so that downloads land in the temporary folder.
  UpdateTest() {
    content.Write("tables/Same.jsonnet", "0");
    content.Write("tables/Changed.jsonnet", "1");
    content.Pack();
    std::filesystem::copy(content.packageFolder(), _shipped.path());
    content.Write("tables/Changed.jsonnet", "2");
    content.Write("tables/New.jsonnet", "3");
    content.Write("tables/Newer.jsonnet", "4");
    content.Pack();
    DataFolder::Set(data.path());
    Restart();
  }

  void Restart() {
    PackageParameters parameters = content.parameters(server.url());
    parameters.folder = _shipped.path();
    EXPECT_TRUE(Open(parameters));
  }

  // The folder is read at each request, so content packed or manifests written during a test are
  // served from then on.
  Reply Serve(const Request& request) const {
    return TestServer::ServeFile(content.packageFolder(), request);
  }
  // Has `spoil` change the first `times` replies for the file whose name holds `part`.
  void Spoil(const std::string& part, int times, void (*spoil)(Reply&)) {
    // The handler owns its copy of `times` and counts it down, for which it must be mutable. The
    // name is tested first, so other files do not use up the count: with 2, the first two matching
    // replies are spoiled and the third is whole. A further call of Spoil replaces the handler
    // together with what was left of its count.
    server.SetHandler([=, this](const Request& request) mutable {
      Reply reply = Serve(request);
      if (request.path.find(part) != std::string::npos && times-- > 0) spoil(reply);
      return reply;
    });
  }

  UpdateResult RequestVersion(std::chrono::milliseconds timeout = 60s) {
    return RunToEnd(world, package.RequestVersion(true, timeout));
  }
  // Asks for the version anew each time, so a test that spoils the manifest still needs a sound
  // reply for the version first.
  UpdateResult UpdateManifest(bool save = true) {
    return RunToEnd(world, package.UpdateManifest(RequestVersion().version, save, 60s));
  }
  // Fetches one file at a time. `retries` comes on top of the first try, so 2 allows three tries
  // per file, and the names of files given up on gather in `givenUp`.
  UpdateResult Download(int retries = 0) {
    Downloader downloader(package, 1, retries);
    downloader.onError.AddListener(
        [this](const std::string& file, const std::string&) { givenUp.push_back(file); });
    return RunToEnd(world, downloader.Download());
  }

  TempFolder data;
  // Serve uses nothing but the base class's content, which is already built here, so it does not
  // matter that the members below are not.
  TestServer server{std::bind_front(&UpdateTest::Serve, this)};
  std::vector<std::string> givenUp;

 private:
  TempFolder _shipped;
};

const std::map<std::string, void (*)(Reply&)> kFaults{
    {"an error status", [](Reply& reply) { reply.status = 500; }},
    {"a dropped connection", [](Reply& reply) { reply.fault = Reply::Fault::Drop; }},
    {"other bytes", [](Reply& reply) { reply.body[reply.body.size() / 2] = '/'; }},
    {"too many bytes", [](Reply& reply) { reply.body.insert(0, 200, 'x'); }},
};

TEST_F(UpdateTest, FetchesWhatHasChangedAndKeepsItForLaterRuns) {
  const std::string shipped = package.version();
  ASSERT_EQ(UpdateManifest().error, "");
  EXPECT_NE(server.TakeRequests().front().query, "");
  // A new manifest alone switches nothing: version and tables stay as shipped until the bundles
  // have arrived.
  EXPECT_EQ(package.version(), shipped);
  EXPECT_EQ(TextOf("Changed"), "1");

  Downloader downloader(package, 2, 0);
  using Progress = std::tuple<int, int, int64_t, int64_t>;
  std::vector<Progress> progress;
  downloader.onProgress.AddListener([&](auto... figures) { progress.emplace_back(figures...); });
  ASSERT_EQ(RunToEnd(world, downloader.Download()).error, "");
  // Changed, New and Newer each hold a single digit and pack to the same size, so three times one
  // file is the whole download.
  const int64_t bytes = 3 * *Files::Size(PackedFile("Changed"));
  EXPECT_EQ(progress.back(), Progress(3, 3, bytes, bytes));
  EXPECT_EQ(server.TakeRequests().size(), 3U);
  EXPECT_EQ(TextOf("Same") + TextOf("Changed") + TextOf("New"), "023");

  Restart();
  EXPECT_EQ(package.version(), RequestVersion().version);
  EXPECT_EQ(TextOf("Same") + TextOf("Changed") + TextOf("New"), "023");
}

TEST_F(UpdateTest, AVersionThatWasNotSavedLastsOneRunAndThenNeedsNoDownload) {
  UpdateManifest(false);
  Download();
  // The downloaded bundles stay on disk, but no saved manifest points to them, so the shipped
  // table is back.
  Restart();
  EXPECT_EQ(TextOf("Changed"), "1");

  UpdateManifest();
  // The bundles are there from the run before, so nothing is left to fetch and the new table shows
  // before Download is called.
  EXPECT_EQ(Downloader(package, 1, 0).totalCount(), 0);
  EXPECT_EQ(TextOf("Changed"), "2");
  EXPECT_EQ(Download().error, "");
}

TEST_F(UpdateTest, AFileIsRetriedAndAFailedUpdateLeavesTheInstalledVersion) {
  for (const auto& [name, fault] : kFaults) {
    SCOPED_TRACE(name);
    UpdateManifest();
    // Three faults use up the first try and both retries, so the file is given up.
    Spoil("Newer", 3, fault);
    EXPECT_FALSE(Download(2).succeeded());
    // Takes the list and empties it for the next fault.
    EXPECT_THAT(std::exchange(givenUp, {}), ElementsAre(Mentions("Newer")));
    EXPECT_EQ(TextOf("Changed"), "1");
    Restart();
    EXPECT_EQ(TextOf("Changed"), "1");
  }

  UpdateManifest();
  // The other two bundles came through in the rounds above and were kept, so Newer alone is left.
  EXPECT_EQ(Downloader(package, 1, 0).totalCount(), 1);
  Spoil("Newer", 2, kFaults.at("other bytes"));
  EXPECT_EQ(Download(2).error, "");
  EXPECT_EQ(TextOf("Newer"), "4");
}

TEST_F(UpdateTest, KeepsToItsNumberOfDownloadsAndEndsWithItsObject) {
  UpdateManifest();
  server.TakeRequests();
  // Stalled replies keep their downloads open, so the number of requests tells how many run at
  // once. Three files are due, and two may be asked for.
  Spoil(".bundle", 3, [](Reply& reply) { reply.fault = Reply::Fault::Stall; });
  auto downloader = std::make_unique<Downloader>(package, 2, 0);
  const Task<UpdateResult> download = downloader->Download();
  size_t requests = 0;
  // TakeRequests empties the server's list, hence the running sum. The extra second after the
  // second request gives a third one time to show itself.
  const auto watch = [](TestServer* server, size_t* requests) -> Task<> {
    while ((*requests += server->TakeRequests().size()) < 2) co_await NextFrame();
    co_await Delay(1s);
  };
  RunToEnd(world, watch(&server, &requests));
  EXPECT_EQ(requests + server.TakeRequests().size(), 2U);

  // Destroying the downloader must end its task too; nothing else would, as the replies are
  // stalled.
  downloader.reset();
  world.Step();
  EXPECT_TRUE(download.done());
  EXPECT_EQ(TextOf("Changed"), "1");
}

TEST_F(UpdateTest, ABadAnswerFailsTheVersionAndManifestSteps) {
  for (const auto& [name, fault] : kFaults) {
    SCOPED_TRACE(name);
    Spoil("version", 1, fault);
    EXPECT_FALSE(RequestVersion().succeeded());
    // This handler replaces the one above, so the version is answered properly and the manifest is
    // what fails.
    Spoil(".manifest", 1, fault);
    EXPECT_FALSE(UpdateManifest().succeeded());
    EXPECT_EQ(Downloader(package, 1, 0).totalCount(), 0);
  }
  // A stalled reply ends by timeout alone, so it is tested apart from the table with a short
  // limit.
  Spoil("version", 1, [](Reply& reply) { reply.fault = Reply::Fault::Stall; });
  EXPECT_FALSE(RequestVersion(50ms).succeeded());

  Open(content.parameters());
  EXPECT_THAT(RequestVersion().error, Mentions("offline"));
}

TEST_F(UpdateTest, NoRemoteNameLeadsOutOfTheDownloadFolder) {
  // Size and hash are well formed here, so in the first three entries the name is what gets
  // refused. The last entry has a plain name and puts the path into the hash.
  const BundleInfo sound{.size = 1, .hash = HashOf("x")};
  const std::vector<std::pair<std::string, BundleInfo>> entries{
      {"../escape", sound}, {"/tmp/escape", sound}, {"a/../../b", sound}, {"a", {.hash = "/../../escape"}}};
  for (const auto& [name, bundle] : entries) {
    WriteManifest({"evil", {{name, {"text", bundle}}}}, content.packageFolder());
    EXPECT_THAT(UpdateManifest().error, Mentions("is no name")) << name;
  }
  // The version is refused in the same way when it holds a path.
  EXPECT_THAT(RunToEnd(world, package.UpdateManifest("../up", true, 60s)).error, Mentions("is no name"));
}

TEST_F(UpdateTest, GoesBackToTheShippedVersionWhenADownloadHasVanished) {
  UpdateManifest();
  Download();
  // PackedFile gives a path in the content folder; the downloaded copy has the same file name
  // under the data folder.
  const std::string file = std::filesystem::path(PackedFile("Newer")).filename();
  std::filesystem::remove(data / ("downloads/GameAsset/" + file));
  Restart();
  EXPECT_THAT(Logged(), ElementsAre(Mentions(file)));
  // The download of Changed is still there, yet the shipped table is used: a version counts as a
  // whole or not at all.
  EXPECT_EQ(TextOf("Changed"), "1");
}

}  // namespace
