/*
 * Tests the way from start-up to loaded assets and sound. StartUpTest packs real content and
 * starts ClientProxy, while the other fixtures put assets straight into the default package. Loads
 * finish in later frames, so the tests step the world between a request and its check. Answers are
 * compared through Trace, and expected errors through Logged.
 */
#include "client/assets/asset_loader.h"
#include "client/audio/audio_mgr.h"
#include "client/events/game_event.h"
#include "client/startup/client_proxy.h"
#include "client/widgets/scene_util.h"
#include "engine/assets/audio_source.h"
#include "engine/assets/text_asset.h"
#include "engine/device/preferences.h"
#include "engine/scene/timer.h"
#include "engine/ui/engine.h"
#include "tests/support/content_fixture.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Leaves the start-up pending: a test adds what it needs to the hot_fix module first, and the
// proxy gets going when the world runs.
class StartUpTest : public WorldTest {
 protected:
  StartUpTest() {
    RegisterEngine();
    content.Write("tables/Beds.jsonnet", "['radish']");
    // Pack returns its errors, so an empty result means the table was built.
    EXPECT_THAT(content.Pack(), IsEmpty());
    Packages::SetRoot(content.root());
    GameObject::Create("start")->AddComponent<ClientProxy>();
  }

  ContentFixture content;
};

// The table loads by its path inside Enter, which shows that the package is ready by then. The
// second load fails with a log line and without calling back, so the trace has one entry.
TEST_F(StartUpTest, EntersTheGameLogicWithTheScrambledPackageUp) {
  CodeModule::Load("hot_fix").AddMethod("HotFix.HotFacade", "Enter", [](const Arguments&) {
    AssetMgr::Instance().LoadTextAssetSync("Config/Beds.json", &Trace::Add);
    AssetMgr::Instance().LoadTextAssetSync("Paths", &Trace::Add);
  });
  world.Run(0.1);
  EXPECT_THAT(Trace::Take(), ElementsAre(HasSubstr("radish")));
  EXPECT_THAT(Logged(), ElementsAre("load text asset Paths failed "));
  EXPECT_TRUE(AudioMgr::IsValid());
}

// Only the first send both matches and finds its method. The second lacks the arguments, the third
// passes a bare int in place of Arguments, and the fourth has the right types but names a method
// that was not added.
TEST_F(StartUpTest, TheFacadeIsCalledByAnEventOfExactlyItsArgumentTypes) {
  CodeModule& module = CodeModule::Load("hot_fix");
  module.AddMethod("HotFix.HotFacade", "Enter", [](const Arguments&) {});
  module.AddMethod("HotFix.HotFacade", "Water",
                   [](const Arguments& args) { Trace::Add(Format("water {0}", args.Get<int>(0))); });
  world.Run(0.1);
  const int call = StringId::StringToHash("CallHotFacadeMethod");
  GameEvent::Send(call, std::string("Water"), Arguments::Of(2));
  GameEvent::Send(call, std::string("Water"));
  GameEvent::Send(call, std::string("Water"), 3);
  GameEvent::Send(call, std::string("Weed"), Arguments::Of(4));
  EXPECT_THAT(Trace::Take(), ElementsAre("water 2"));
}

// The missing module is logged, and start-up stops before AudioMgr is created.
TEST_F(StartUpTest, GoesNoFurtherWithoutTheModule) {
  world.Run(0.1);
  EXPECT_THAT(Logged(), ElementsAre(HasSubstr("hot_fix")));
  EXPECT_FALSE(AudioMgr::IsValid());
}

class AssetLoaderTest : public WorldTest {
 protected:
  // Members are initialised before this body runs, so note already exists here.
  AssetLoaderTest() { Packages::Default().Put("note", note); }

  // Each answer adds the text, or "nothing", to the trace.
  void Ask(const std::string& name) const {
    loader->LoadAssetAsync<TextAsset>(name,
                                      [](auto asset) { Trace::Add(asset ? asset->text() : "nothing"); });
  }

  std::shared_ptr<TextAsset> note = std::make_shared<TextAsset>("sow");
  std::unique_ptr<AssetLoader> loader = std::make_unique<AssetLoader>("test");
};

// The second request for the same name joins the load under way, and answers keep the order of the
// requests. A failed load is remembered too: the later request for the missing asset answers
// without a step.
TEST_F(AssetLoaderTest, AFirstLoadWaitsAFrameAndLaterOnesAnswerAtOnce) {
  for (const char* name : {"note", "note", "missing"}) Ask(name);
  EXPECT_THAT(Trace::Take(), IsEmpty());
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("sow", "sow", "nothing"));
  for (const char* name : {"note", "missing"}) Ask(name);
  EXPECT_THAT(Trace::Take(), ElementsAre("sow", "nothing"));
}

// The use count shows whether the loader holds on to the asset. After a release the pending
// callback still gets its text, but the count returns to its starting value, and releasing by name
// finds nothing loaded. Destroying the loader goes further and drops the callback as well.
TEST_F(AssetLoaderTest, ALoadThatEndsAfterTheReleaseIsNotKept) {
  const auto holders = note.use_count();
  Ask("note");
  loader->Release();
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("sow"));
  EXPECT_EQ(note.use_count(), holders);
  loader->Release("note");
  EXPECT_THAT(Logged(), ElementsAre(" release  a unload asset note"));

  Ask("note");
  loader.reset();
  world.Step();
  EXPECT_THAT(Trace::Take(), IsEmpty());
  EXPECT_EQ(note.use_count(), holders);
}

// The timer asks again in the very frame in which the first load ends. The new request must queue
// behind the first, even if the asset is already there.
TEST_F(AssetLoaderTest, ARequestEarlyInTheNextFrameDoesNotOvertakeTheFirst) {
  loader->LoadAssetAsync<TextAsset>("note", [](auto) { Trace::Add("first"); });
  Timer::After(loader.get(), 0, [this] { Ask("note"); });
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("first", "sow"));
}

// The first callback destroys the loader while a second one is waiting. The rest of the queue must
// be dropped without touching the loader again.
TEST_F(AssetLoaderTest, MayBeDestroyedInItsOwnCallback) {
  loader->LoadAssetAsync<TextAsset>("note", [this](auto) { loader.reset(); });
  Ask("note");
  world.Step();
  EXPECT_FALSE(loader);
  EXPECT_THAT(Trace::Take(), IsEmpty());
}

TEST_F(AssetLoaderTest, OnlyASpriteThatIsReallySetCallsBack) {
  std::vector<Sprite> sprites(1);
  sprites[0].name = "leek";
  Packages::Default().Put("atlas_veg", std::make_shared<SpriteAtlas>(sprites));
  const auto image = GameObject::Create("image")->AddComponent<Image>();
  const auto doomed = GameObject::Create("doomed")->AddComponent<Image>();
  // The step below completes the destruction, so the loader is handed a Ref to a component that is
  // gone.
  Destroy(doomed->gameObject());
  world.Step();

  // Of the four requests only this one calls back. The destroyed image is passed over silently,
  // while the missing sprite and the missing atlas are each logged.
  loader->SetSpriteAsync(image, "atlas_veg", "leek", [] { Trace::Add("set"); });
  loader->SetSpriteAsync(doomed, "atlas_veg", "leek", [] { Trace::Add("destroyed"); });
  loader->SetSpriteAsync(image, "atlas_veg", "kale", [] { Trace::Add("no sprite"); });
  loader->SetSpriteAsync(image, "atlas_fruit", "fig", [] { Trace::Add("no atlas"); });
  world.Step();
  EXPECT_EQ(image->sprite->name, "leek");
  EXPECT_THAT(Trace::Take(), ElementsAre("set"));
  EXPECT_THAT(Logged(),
              ElementsAre(" load sprite failed  atlas atlas_veg sprite kale", HasSubstr("atlas_fruit")));
}

class AudioMgrTest : public WorldTest {
 protected:
  AudioMgrTest() {
    for (const char* name : {"home", "battle", "pop"})
      Packages::Default().Put(name, std::make_shared<AudioClip>(name, ""));
  }

  // Runs the world first, so that loads end and sources start before they are listed. A looping
  // source is marked, which tells music from a single sound.
  std::vector<std::string> Playing() {
    world.Run(0.1);
    std::vector<std::string> names;
    for (const auto& source : audio.object().GetComponentsInChildren<AudioSource>()) {
      if (source->playing()) names.push_back(source->object().name() + (source->loop ? " looping" : ""));
    }
    return names;
  }

  AudioMgr& audio = AudioMgr::Instance();
};

// Nothing has run yet when the first two calls are made. The track is remembered and starts later,
// but the sound is dropped. Asking for the same track again must not restart it, hence one start
// in all.
TEST_F(AudioMgrTest, AFirstRunSwitchesEverythingOnAndStartsTheTrackAskedFor) {
  audio.PlayBackAudio("home", 1);
  audio.PlayAudio("pop", 1, 1);
  EXPECT_THAT(Playing(), ElementsAre("home looping"));
  EXPECT_EQ(Preferences::GetInt("voice") + Preferences::GetInt("sound"), 2);
  audio.PlayBackAudio("home", 1);
  audio.PlayAudio("pop", 1, 1);
  EXPECT_THAT(Playing(), ElementsAre("home looping", "pop"));
  EXPECT_EQ(audio.object().Child("home")->GetComponent<AudioSource>()->starts(), 1);
}

// The step gets the first-run settings out of the way. The music is then switched off while the
// track is still loading: it must stay silent on arrival, yet play once music is on again.
TEST_F(AudioMgrTest, ATrackThatArrivesAfterMusicWentOffWaitsForTheSwitch) {
  world.Step();
  audio.PlayBackAudio("home", 1);
  audio.SetEnableBackAudio(false);
  EXPECT_THAT(Playing(), IsEmpty());
  audio.SetEnableBackAudio(true);
  EXPECT_THAT(Playing(), ElementsAre("home looping"));
}

// Three requests for one track during its load must not make three sources, and the last track
// asked for wins. Two children at the end mean one source for each name, reused when the music
// returns to home.
TEST_F(AudioMgrTest, RequestsThatOverlapALoadMakeOneSourceThatLoops) {
  world.Step();
  for (const char* name : {"home", "home", "home", "battle"}) audio.PlayBackAudio(name, 1);
  EXPECT_THAT(Playing(), ElementsAre("battle looping"));
  audio.PlayBackAudio("home", 1);
  EXPECT_THAT(Playing(), ElementsAre("home looping"));
  EXPECT_EQ(audio.object().childCount(), 2);
}

}  // namespace
