/*
 * Starts the game through its own entry with packaged tables and follows it either to the home
 * screen or to a stop at login, then checks panel layers and the rules for switching states.
 * Screens, tables and sounds have to be in place before HotFacade::Enter, and world time has to
 * pass after it. A start that stops must log its cause once and leave the saved data alone.
 */
#include "client/audio/audio_mgr.h"
#include "engine/assets/text_asset.h"
#include "engine/device/preferences.h"
#include "game/core/flow/game_state_manager.h"
#include "game/core/flow/hot_facade.h"
#include "game/core/windows/panel_config.h"
#include "tests/game/core/core_test.h"

namespace {

class Entry : public CoreTest {
 protected:
  // Every table is in the package but `missing`.
  void Enter(std::string_view missing = {}) {
    AddBlankScreens();
    for (const RowType& type : GameDataLoader::tables()) {
      // An empty array is a table without rows and loads normally, unlike a table that is absent.
      // The sound table alone gets a row, for the music that the first test looks for.
      const char* json = type.name == SoundCfg::kName ? R"([{"id": 1, "sound": "main", "loop": 1}])" : "[]";
      if (type.name != missing)
        Packages::Default().Put(std::string(type.name), std::make_shared<TextAsset>(json));
    }
    Packages::Default().Put("sound_main", std::make_shared<AudioClip>("sound_main", ""));
    AudioMgr::Instance();
    HotFacade::Enter();
    world->Run(2);
  }

  // ElementsAre with a single matcher demands exactly one log entry. The log is taken last because
  // each Shown call lets the game run on, so anything logged in that time counts as well.
  void ExpectStuckAtLogin(const std::string& logged) {
    EXPECT_EQ(GameStateManager::Instance().currentState()->GetStateType(), GameStateType::ELogin);
    EXPECT_TRUE(Shown<UITool>());
    EXPECT_FALSE(Shown<UIHome>());
    EXPECT_THAT(log.Take(), ElementsAre(testing::Field(&Log::Entry::message, HasSubstr(logged))));
  }
};

TEST_F(Entry, ANewSaveReachesTheHomeScreenWithMusic) {
  Enter();
  EXPECT_EQ(GameStateManager::Instance().currentState()->GetStateType(), GameStateType::EMainGame);
  EXPECT_EQ(Shown<UIHome>()->object().parent()->name(), "layer2");
  EXPECT_EQ(Shown<UITop>()->object().parent()->name(), "layer5");
  EXPECT_EQ(Shown<UITool>()->object().parent()->name(), "layer5");
  const auto music = GameObject::FindActive("sound_main")->GetComponent<AudioSource>();
  EXPECT_TRUE(music->playing() && music->loop);
}

TEST_F(Entry, AMissingTableHoldsThePlayersDataBack) {
  Enter("SystemUnlock");
  ExpectStuckAtLogin("SystemUnlock");
  EXPECT_EQ(GameMgr::GetModel<RoleModel>(), nullptr);
}

TEST_F(Entry, AnUnreadableModelStopsTheStartAndNothingIsWritten) {
  // Stored before Enter, as an earlier session would have left it. Afterwards the text must be
  // unchanged, with no RoleModel written beside it.
  Preferences::SetString("DungeonModel", R"({"CurrentId":"far"})");
  Enter();
  ExpectStuckAtLogin(
      R"(DungeonModel cannot be read: member CurrentId: expected a 32-bit integer, found "far")");
  EXPECT_EQ(Preferences::GetString("DungeonModel"), R"({"CurrentId":"far"})");
  EXPECT_FALSE(Preferences::HasKey("RoleModel"));
}

TEST(PanelConfig, PopupsStandBetweenFullScreensAndTheTutorial) {
  EXPECT_EQ(PanelConfig::GetLayer(TypeHandle::Of<UICombat>()), 2);
  EXPECT_EQ(PanelConfig::GetLayer(TypeHandle::Of<UIGameOver>()), 3);
  EXPECT_EQ(PanelConfig::GetLayer(TypeHandle::Of<UIGuide>()), 4);
}

struct ScriptedState : GameState {
  ScriptedState(GameStateType type, std::string& steps) : GameState(type), steps(steps) {}

  bool TryLeaveState(GameState*) override { return mayLeave; }
  void EnterState(GameState* preState) override { steps += preState ? " enter" : "first"; }
  void LeaveState(GameState*) override { steps += " leave"; }
  void OnUpdate(float) override {}

  std::string& steps;
  bool mayLeave = false;
};

using States = GameFixture;

TEST_F(States, ASwitchNeedsAnotherKnownStateAndConsent) {
  std::string steps;
  auto& states = GameStateManager::Instance();
  auto owned = std::make_unique<ScriptedState>(GameStateType::ELogin, steps);
  // Taken before the move: the manager then owns the state, and through this reference to the same
  // object the test gives its consent later.
  ScriptedState& login = *owned;
  states.AddState(std::move(owned));
  states.AddState(std::make_unique<ScriptedState>(GameStateType::EMainGame, steps));

  EXPECT_TRUE(states.SetActiveState(GameStateType::ELogin));
  EXPECT_FALSE(states.SetActiveState(GameStateType::ELogin));
  EXPECT_FALSE(states.SetActiveState(GameStateType::EMaxType));
  EXPECT_FALSE(states.SetActiveState(GameStateType::EMainGame));
  // Of the three refusals only the last is logged, the one where the current state would not
  // leave.
  EXPECT_THAT(log.Take(), ElementsAre(FieldsAre(Log::Level::Warning,
                                                HasSubstr("tryLeaveState = False, tryEnterState = True"))));
  login.mayLeave = true;
  EXPECT_TRUE(states.SetActiveState(GameStateType::EMainGame));
  // Refused switches add no step, and the old state leaves before the new one enters.
  EXPECT_EQ(steps, "first leave enter");
}

}  // namespace
