// The game core with blank screens to open, and one small set of tables that its tests share.
#pragma once

#include "game/core/controllers/battle_ctrl.h"
#include "game/core/controllers/dungeon_ctrl.h"
#include "game/core/controllers/equip_ctrl.h"
#include "game/core/controllers/plant_ctrl.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/controllers/role_ctrl.h"
#include "game/core/rules/game_helper.h"
#include "game/core/screens.h"
#include "tests/support/blank_screens.h"
#include "tests/support/game_fixture.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// GoogleTest uses this overload to print an ItemPair in a failed assertion, so a reward of three
// radish seeds reads "201 x3" and not as a dump of its bytes.
inline void PrintTo(ItemPair pair, std::ostream* out) { *out << pair.id << " x" << pair.count; }

namespace Assets::Interface {
// Windows are installed and looked up by their type, so each screen needs a class of its own even
// though the body is empty.
class UIAward : public BlankScreen {};
class UICombat : public BlankScreen {};
class UIGetResource : public BlankScreen {};
class UIHome : public BlankScreen {};
class UITool : public BlankScreen {};
class UITop : public BlankScreen {};
}  // namespace Assets::Interface

constexpr int kGold = PropsId::Gold;
constexpr int kDiamond = PropsId::Diamond;
constexpr int kRadish = 110001;  // Owned from the start.
constexpr int kLeek = 110003;
// What the HeroLevel rows below take as FragmentId: two of it at level 1, four at level 2.
constexpr int kRadishSeed = 201;
// Ten of these meet the UnlockConsume of kLeek in SmallTables.
constexpr int kLeekSeed = 203;
constexpr int kLeekItem = 303;
// Item 900 names drop 1, whose weights are 0 for item 201 and 5 for item 203, so the roll has a
// single possible outcome.
constexpr int kSeedPack = 900;  // Always holds a leek seed.
constexpr int kFirstLevel = GameConst::InitDungeonId;

// Equipment 401 to 403 are the grades of a weapon, 412 another weapon of grade 2, and 461 a charm.
inline Tables SmallTables() {
  // Columns that a row leaves out keep their defaults. Several gaps and repeats matter to the
  // tests: drop 2 has no weight, plant 110001 has no level between 2 and 10, and syntheses 110011
  // and 110014 share both ingredients. Ids tie the tables together, as item 900 to drop 1 or
  // equipment 401 to skill 1, so a changed id or number has to be followed into the tests that
  // rely on it.
  return {
      {"ItemCfg", R"([{"id": 51001001, "bundleName": "item", "Icon": "coin"}, {"id": 203, "type": 2},
                      {"id": 303, "type": 3, "HeroID": 110003}, {"id": 900, "type": 9, "DropID": 1}])"},
      {"Drop", R"([{"id": 1, "Reward": [201, 203], "Weight": [0, 5]}, {"id": 2, "Reward": [201]}])"},
      {"HeroCfg", R"([{"id": 110001, "Type": 1, "SummonCost": 50}, {"id": 110002, "Type": 1},
                      {"id": 110003, "Type": 1, "Name": "Leek", "UnlockConsume": [203, 10], "ChangeFragment": [203, 8]},
                      {"id": 110011, "Type": 2, "UnlockConsume": [211, 1]}])"},
      {"HeroLevel",
       R"([{"HeroId": 110001, "Level": 1, "GoldConsume": 100, "FragmentId": 201, "FragmentNum": 2},
                        {"HeroId": 110001, "Level": 2, "GoldConsume": 300, "FragmentId": 201, "FragmentNum": 4},
                        {"HeroId": 110001, "Level": 10, "FragmentId": 201}])"},
      {"HeroSynthesis", R"([{"id": 110011, "BasicHero": 110001, "SyntheticHero": 110003},
                            {"id": 110012, "BasicHero": 110001, "SyntheticHero": 110011},
                            {"id": 110013, "BasicHero": 110001, "SyntheticHero": 110001},
                            {"id": 110014, "BasicHero": 110001, "SyntheticHero": 110003}])"},
      {"EquipCfg", R"([{"id": 401, "Type": 1, "Quality": 1, "Attack": 10, "Crit": 0.25, "SkillID": 1},
                       {"id": 402, "Type": 1, "Quality": 2}, {"id": 403, "Type": 1, "Quality": 3},
                       {"id": 412, "Type": 1, "Quality": 2}, {"id": 461, "Type": 6, "Quality": 1, "Attack": 5}])"},
      {"SkillLevelCfg", R"([{"id": 1, "LaunchInterval": 1.5}, {"id": 2, "Swallow": "0,1,2,3,40,5"}])"},
      {"DrawCardCfg",
       R"([{"id": 71001, "RoutineLibrary": 1, "ProtectLibrary": 2}, {"id": 71002, "RoutineLibrary": 1},
                          {"id": 71003, "RoutineLibrary": 2}, {"id": 71004, "RoutineLibrary": 2},
                          {"id": 81001, "RoutineLibrary": 1, "ProtectLibrary": 99}])"},
      {"DrawCardLibraryCfg", R"([{"LibraryID": 1, "Reward": 201, "RewardNum": 3, "Weight": 1},
                                 {"LibraryID": 2, "Reward": 303, "RewardNum": 1, "Weight": 1},
                                 {"LibraryID": 3, "Reward": 900, "RewardNum": 4, "Weight": 1}])"},
      {"ParamsCfg", R"([{"id": 1, "value": [10, 20, 30, 40, 50, 60]}])"},
      {"NewInbornCfg",
       R"([{"id": 1, "Type": 7, "Addition": 50, "BelongLevel": 610001, "ActivationConsume": [51001001, 30]},
                           {"id": 2, "Type": 7, "Addition": 50, "BelongLevel": 610002, "ActivationConsume": [51001001, 40]},
                           {"id": 3, "Type": 6, "Addition": 5, "BelongLevel": 610002}])"},
      {"InbornMultipleCfg", R"([{"id": 610001, "Multiple": 2, "ActivationConsume": [51001002, 7]},
                                {"id": 610002, "Multiple": 9}])"},
      {"LevelCfg",
       R"([{"id": 610001, "TotalSunlight": 200, "PlacementQuantity": "110001,2;110002,0;110003,4;110001,1"},
                       {"id": 610002}])"},
      {"LoginRewards",
       R"([{"id": 1, "Reward": [51001002, 60], "AgainRecive": [51001001, 5], "AgainReciveVideoNum": 3},
                           {"id": 2, "Reward": [303, 1]}, {"id": 3, "Reward": [303, 1]},
                           {"id": 4, "Reward": [900, 2]}, {"id": 8, "Reward": [51001001, 1]}])"},
      {"BattlePassCfg", R"([{"id": 1, "NeedStar": 2, "Reward": [51001001, 70], "AgainRecive": [51001002, 9],
                             "AgainReciveVideoNum": 2}])"},
      {"SystemUnlock", R"([{"id": 1, "UnlockParam": 610002}, {"id": 2, "UnlockParam": 610003}])"},
  };
}

// Leaves the game unstarted, so that a derived fixture can choose its way in: RunningCoreTest
// calls Start, while Entry goes through HotFacade.
class CoreTest : public GameFixture {
 protected:
  static PropsCtrl& Props() { return PropsCtrl::Instance(); }

  static void AddBlankScreens() {
    // A screen class declared above has to be listed here too, or it gets no blank window.
    InstallBlankScreens<UIAward, UICombat, UIGetResource, UIHome, UITool, UITop>();
  }

  // The screen once a request has had time to load it; empty unless it is shown.
  template <class Screen>
  Ref<Screen> Shown() {
    // World time has to pass first, because a window requested just now may not have loaded.
    // Visibility is checked before the lookup, so a window that exists but is hidden gives an
    // empty Ref as well.
    world->Run(0.1);
    return UIManager::Instance().IsWindowShow<Screen>() ? UIManager::Instance().GetWindow<Screen>()
                                                        : Ref<Screen>();
  }
};

// Started on the small tables, with a new save.
class RunningCoreTest : public CoreTest {
 protected:
  // The screens and the layer rule have to be in place before Start, since windows may be opened
  // from then on.
  RunningCoreTest() {
    AddBlankScreens();
    // Puts each panel on layer 3 whatever its type, so these tests do not depend on PanelConfig.
    // Entry adds no such rule and checks the layers that the game itself chooses.
    ClientProxy::panelLayerDelegate().emplace_back([](TypeHandle) { return 3; });
    Start(SmallTables());
  }

  // Members are built before the constructor's body runs, so this log exists before Start is
  // called.
  EventLog<int, int64_t> money{GameEventId::MoneyChange};
};
