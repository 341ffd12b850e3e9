// A whole-game test that goes into a battle. Its player is strong enough for the first levels under any
// balance.
#pragma once

#include "game/battle/units/item_plant.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/battle_ctrl.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/models/game_mgr.h"
#include "tests/support/play_test.h"

// A test usually goes through StartStrong, Enter and PlantAndFight, then one of the FightUntil
// helpers. Steps act through the Driver on scene paths, while Level, Battle, Gold and Planted read
// the game's own state directly, so a test can compare the two.
class BattlePlayTest : public PlayTest {
 protected:
  static constexpr int kFirstLevel = GameConst::InitDungeonId;
  static constexpr int kRadish = 110001;
  static constexpr int kPotato = 110002;
  // The limit of each single wait in FightUntil; it begins anew after every popup.
  static constexpr double kLongestFight = 300;

  static inline const std::string kBoard = "UICombat/battle/node/m_goCombat/";
  static inline const std::string kToken = "UICombat/battle/m_goGoldLayer/prefab_gold(Clone)";
  static inline const std::string kWind = "UICombat/battle/someBtn/m_btnWind";
  static inline const std::string kWin = "UIGameOver/root/m_goWin/settlement";
  static inline const std::string kLoss = "UIGameOver/root/m_goLose/beStonger/iconLine";

  void StartStrong(Save save = {}, DriverOptions options = {}) {
    // A PlantModel that the caller passes wins, because try_emplace leaves an existing key alone.
    save.try_emplace("PlantModel", R"({"PlantLevel":{"110001":10,"110002":10}})");
    Start(std::move(save), options);
  }

  static std::string Card(int index) {
    return fmt::format("UICombat/battle/m_gdListPlantChoose/view/content/plant_{}", index);
  }
  static std::string Cell(int index) {
    // The first cell bears no number: 0 gives "plantBox" and 3 gives "plantBox (3)".
    return kBoard + "plantLayer/m_gListPlantBox/plantBox" + (index == 0 ? "" : fmt::format(" ({})", index));
  }
  static const LevelCfg& Level(int id = kFirstLevel) { return GameDataMgr::Require<LevelCfg>(id); }
  static BattleModel& Battle() { return ModelOf<BattleModel>(); }
  static int64_t Gold() { return PropsCtrl::Instance().GetPropsCount(PropsId::Gold); }

  // Cell and plant id, of everything that stands in a cell.
  using Plants = std::multimap<int, int>;
  // Needs the battle screen open, as every cell is looked up and used at once. An empty cell adds
  // nothing, and a cell with two plants adds two entries, hence the multimap.
  static Plants Planted() {
    Plants plants;
    for (int cell = 0; cell < Lane::kCells; ++cell) {
      for (const auto& plant : Driver::Find(Cell(cell))->GetComponentsInChildren<ItemPlant>()) {
        plants.emplace(cell, plant->GetHeroId());
      }
    }
    return plants;
  }

  // Long enough for any entrance to play.
  void Settle() { play().Wait(0.6); }
  void Tap(const std::string& path) {
    play().Tap(path);
    Settle();
  }
  void Drag(const std::string& from, const std::string& to) {
    play().Drag(from, to);
    Settle();
  }
  void Await(const std::string& path, double seconds = Driver::kPatience) {
    play().Until(path, seconds);
    Settle();
  }

  // By a tap on the map's first page.
  void Enter(int stop = 0) {
    // The map's stops share one name, so the index in brackets picks among them, from 0.
    Tap(fmt::format("UIHome/level_list/Content/item_level_map(Clone)/item_level_item(Clone)[{}]", stop));
    Await("UICombat");
  }
  void StartFight() { Tap("UICombat/zombieUI/m_btnStart"); }
  void PlantAndFight() {
    Drag(Card(0), Cell(0));
    Drag(Card(0), Cell(1));
    StartFight();
  }

  // Waves away the popups that stop the fight meanwhile.
  void FightUntil(const std::function<bool()>& done) {
    const auto interrupted = [] {
      return Driver::IsVisible("UIZombieTip") || Driver::IsVisible("UIGetResource");
    };
    while (!done()) {
      // On a timeout this leaves only FightUntil; the caller carries on in a test already marked
      // as failed.
      ASSERT_TRUE(play().WaitFor([&] { return done() || interrupted(); }, kLongestFight));
      if (!interrupted()) continue;
      Settle();
      // With both popups up, UIZombieTip goes first and the next round takes the other.
      play().Tap(Driver::IsVisible("UIZombieTip") ? "UIZombieTip/root/m_btnBattle"
                                                  : "UIGetResource/root/btns/m_btnBack");
    }
  }
  void FightUntilShown(const std::string& path) {
    FightUntil([&] { return Driver::IsVisible(path); });
  }
  void FightToTheEnd() {
    // Holds for a win and a loss alike, since kWin and kLoss both lie under this screen.
    FightUntilShown("UIGameOver");
    play().Wait(2);
  }
};
