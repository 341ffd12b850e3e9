/*
 * Follows screens through the window manager, from the request and the load to hiding, reopening
 * and eviction. The fixture registers two screens with their templates and the layers they go
 * into, and listeners write window and hot point events into the same trace as the screens' own
 * hooks. The order of the entries is thus the order of the steps. Loads finish only when the world
 * is stepped, so a test has to step before it looks for a new window.
 */
#include "client/audio/audio_mgr.h"
#include "client/startup/client_proxy.h"
#include "client/windows/ui_panel_base.h"
#include "engine/assets/audio_source.h"
#include "engine/ui/engine.h"
#include "tests/support/test_pointer.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;

const int kKnock = StringId::StringToHash("Knock");

// Its hooks mostly just leave a trace, so that the tests can read the order in which the manager
// calls them.
class Shed : public UIPanelBase {
 public:
  // OnShow calls this too, so a call on a window that is showing registers the same event twice,
  // which is logged.
  void Listen() { AddShowProgressEvent(kKnock, {this, &Shed::OnKnock}); }

 protected:
  void ScriptGenerator() override {
    Trace::Add("bind");
    AddButtonClick(FindChild("door"), [] { Trace::Add("replaced"); });
    // This takes the place of the action set just above: a tap gives "open 3" and never
    // "replaced".
    AddButtonClick(FindChild("door"), &Shed::Open, 3);
  }
  void OnStart() override { Trace::Add("start"); }
  void ParseArgs() override { Trace::Add("parse"); }
  void RegisterHotPoint() override { RegisterOneHotPoint(gameObject(), 4, 5); }
  void OnShow() override {
    // OnShow needs an int as its first argument; a text there ends up in the log.
    Trace::Add(Format("show {0}", GetArgs<int>(0)));
    Listen();
  }
  void ShowOpenTween(const Action& /*callBack*/) override { Trace::Add("tween"); }
  void OnClose() override { Trace::Add("close"); }
  void OnRemove() override { Trace::Add("remove"); }

 private:
  void OnKnock() const { Trace::Add("knock"); }
  void Open(int inches) const { Trace::Add(Format("open {0}", inches)); }
};

// Has the same hooks under a type of its own, which gives the tests a second window.
class Barn : public Shed {};
// Declared but neither registered nor given a template, so loading it fails.
class Ruin;

class WindowTest : public WorldTest {
 protected:
  WindowTest() {
    RegisterEngine();
    const auto canvas = GameObject::Create("Canvas");
    for (int k = 1; k <= 7; ++k) GameObject::Create(Format("layer{0}", k), canvas);
    for (const char* name : {"Shed", "Barn"}) {
      Packages::Default().Put(name, Template::Parse(name, kScreen, {}));
    }
    CodeModule& module = CodeModule::Load("test");
    module.AddScreens<Shed, Barn>();
    ClientProxy::GameAss() = &module;
    // The two functions answer differently, so the path "Canvas/layer3/Shed" shows that the second
    // one picks the layer.
    ClientProxy::panelLayerDelegate() = {[](TypeHandle) { return 2; }, [](TypeHandle) { return 3; }};

    Hear(UIManager::kShowWindowEvent,
         [](TypeHandle type, bool shown) { Trace::Add(Format("{0} {1}", type.name(), shown)); });
    Hear(HotPointEvents::kRegister,
         [](Ref<GameObject>, TypeHandle, std::pair<int, int>) { Trace::Add("dot"); });
    Hear(HotPointEvents::kUnRegister, [](Ref<GameObject>) { Trace::Add("no dot"); });
  }

  template <class Lambda>
  static void Hear(int event, Lambda lambda) {
    GameEvent::AddEventListener(event, EventHandler::Of(Owner::WholeRun(), lambda));
  }

  static UIManager& windows() { return UIManager::Instance(); }

  template <class Screen>
  Ref<Screen> Open() {
    windows().ShowWindow<Screen>(true, 1);
    world.Step();
    // Drops the entries of the opening, so that a test sees only what follows.
    Trace::Take();
    return windows().GetWindow<Screen>();
  }

  static constexpr std::string_view kScreen =
      R"({"children": [{"name": "door", "size": [99, 99], "components": {"Button": {}, "AudioSource": {}}}]})";
};

TEST_F(WindowTest, AScreenGoesThroughItsStepsInOrder) {
  windows().ShowWindow<Shed>(true, 1);
  EXPECT_FALSE(windows().GetWindow<Shed>());
  world.Step();
  // The first time, the shown event comes ahead of the hooks. On reopening, below, it comes last,
  // and "bind" and "start" don't run again.
  EXPECT_THAT(Trace::Take(), ElementsAre("Shed True", "bind", "start", "parse", "dot", "show 1", "tween"));
  const Ref<Shed> shed = windows().GetWindow<Shed>();
  EXPECT_EQ(shed->object().path(), "Canvas/layer3/Shed");

  // Asking for a window that is already showing runs no hook, so the 2 leaves no trace.
  windows().ShowWindow<Shed>(true, 2);
  GameEvent::Send(kKnock);
  windows().ShowWindow<Shed>(false, 3);
  // Hiding has taken the listener away, so this second knock isn't heard.
  GameEvent::Send(kKnock);
  EXPECT_THAT(Trace::Take(), ElementsAre("knock", "no dot", "close", "Shed False"));
  EXPECT_TRUE(shed->mArgs.empty());

  Open<Barn>();
  windows().ShowWindow<Shed>(true, 4);
  EXPECT_THAT(Trace::Take(), ElementsAre("parse", "dot", "show 4", "tween", "Shed True"));
  // Barn was opened in between, and reopening puts Shed behind it in sibling order, at index 1.
  EXPECT_EQ(shed->object().siblingIndex(), 1);
}

TEST_F(WindowTest, TheLastRequestDuringALoadWins) {
  windows().ShowWindow<Shed>(true, 1);
  // Hiding a window that is still loading is done at once. The load then ends in a close, without
  // "bind" or a shown event.
  EXPECT_TRUE(windows().ShowWindow<Shed>(false).done());
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("close", "Shed False"));

  windows().ShowWindow<Barn>(false, 1);
  windows().ShowWindow<Barn>(true, 1);
  world.Step();
  EXPECT_TRUE(windows().IsWindowShow<Barn>());
}

TEST_F(WindowTest, MistakesAreLoggedOnce) {
  for (int i = 0; i < 2; ++i) {
    windows().ShowWindow<Ruin>(true);
    world.Step();
  }
  // Two requests fail in the same way but leave one line.
  EXPECT_THAT(Logged(), ElementsAre("UIManager.InstantiateWindow : Ruin Load Failed!!!!"));

  Open<Shed>()->Listen();
  EXPECT_THAT(Logged(), ElementsAre(Format("the class Shed exists the event = {0} progressFun", kKnock)));

  windows().ShowWindow<Barn>(true, "one");
  world.Step();
  EXPECT_THAT(Logged(), ElementsAre("argument 0 is no int"));
}

TEST_F(WindowTest, AButtonHasOneActionAndClicksOnlyWhileEffectsAreOn) {
  AudioMgr& audio = AudioMgr::Instance();
  const auto door = Open<Shed>()->FindChild("door");
  const auto click = door->GetComponent<AudioSource>();
  click->clip = std::make_shared<AudioClip>("click", "");
  TestPointer(world).Tap(door);
  audio.SetEnableSoundAudio(false);
  TestPointer(world).Tap(door);
  EXPECT_THAT(Trace::Take(), ElementsAre("open 3", "open 3"));
  // The action ran on both taps, but the sound started only on the first, before effects were
  // turned off.
  EXPECT_EQ(click->starts(), 1);
}

TEST_F(WindowTest, TheCacheEvictsOnlyWhatHasLongBeenHiddenByRequest) {
  const auto shed = Open<Shed>();
  const auto barn = Open<Barn>();
  // Shed is closed through its own back button, Barn by CloseAllUI, and only the first kind of
  // closing lets the cache drop a window.
  shed->OnClickBackBtn();
  windows().CloseAllUI();
  EXPECT_TRUE(windows().IsAllWindowClose());
  // The first pass clears right after the closing, so Shed stays. By the second it has been hidden
  // for 10.1 s and goes.
  for (const bool kept : {true, false}) {
    windows().ClearCache({});
    world.Run(10.1);
    EXPECT_EQ(static_cast<bool>(shed), kept);
  }
  EXPECT_EQ(Trace::Take().back(), "remove");
  windows().ShowAllUI();
  // Barn was hidden just as long but has to survive, since ShowAllUI is to bring it back.
  EXPECT_TRUE(barn->live());
}

}  // namespace
