/*
 * Plays one battle through the interface and holds no state of its own: whatever it needs to know
 * it reads from the scene and from BattleModel. PlayBattle goes from the map into the level,
 * plants the line-up and starts the fight, and FinishBattle then takes short turns until the fight
 * is over. In each turn Act clears whatever is in front or makes at most one tap. The result is
 * read before the way home, because it is taken from the game-over screen.
 */
#include "tools/playtest/campaign/fighting.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/battle/battle_logic.h"
#include "game/battle/units/item_plant.h"
#include "game/core/constants/game_const.h"
#include "game/core/helpers/level_helper.h"
#include "game/core/models/game_mgr.h"
#include "game/widgets/lists/ui_go_list.h"
#include "game/widgets/rows/item_level_item.h"
#include "game/widgets/rows/item_level_map.h"
#include "game/widgets/rows/item_plant_choose.h"
#include "tools/playtest/campaign/controls.h"
#include "tools/playtest/navigation.h"
#include "tools/playtest/tutorial.h"

namespace Campaign {
namespace {

constexpr std::string_view kMap = "UIHome/level_list";
constexpr std::string_view kStrip = "UICombat/battle/m_gdListPlantChoose";
constexpr std::string_view kBoard = "UICombat/battle/node/m_goCombat";
constexpr std::string_view kCells = "UICombat/battle/node/m_goCombat/plantLayer/m_gListPlantBox";
constexpr std::string_view kCharge =
    "UICombat/battle/m_goDaifu/prefab_item_daifu(Clone)/zw_zb_rxt1/m_imgFill";
constexpr std::string_view kCoins = "UICombat/battle/m_goGoldLayer";
constexpr std::string_view kVictory = "UIGameOver/root/m_goWin";
// Clear of every plant, coin and button.
constexpr Vec2 kSky{0, 200};

constexpr double kEntranceSeconds = 1;
// From one action in a fight to the next.
constexpr double kReactionSeconds = 0.4;
constexpr double kLongestFightSeconds = 600;

// The index counts from the first level and splits into a page and a place on it: with ten levels
// a page, index 23 would be place 3 of page 2. While the list has no such page the result is
// empty, and ScrollTo swipes on.
Ref<GameObject> FindStop(int levelId) {
  const int index = levelId - GameConst::InitDungeonId;
  for (const Ref<ItemLevelMap>& page : Driver::Find(kMap)->GetComponentsInChildren<ItemLevelMap>()) {
    if (page->Index != index / LevelHelper::kLevelsPerPage) continue;
    const Ref<ItemLevelItem> stop =
        ValueAt(page->object().GetComponentsInChildren<ItemLevelItem>(), index % LevelHelper::kLevelsPerPage);
    if (stop) return stop->gameObject();
  }
  return {};
}

void Enter(Driver& driver, int levelId) {
  Press(driver, ScrollTo(driver, kMap, [levelId] { return FindStop(levelId); }));
  driver.Until("UICombat");
  driver.Wait(kEntranceSeconds);
  // The popup is looked for only once, so the wait has to come first.
  if (Driver::IsVisible("UISuperPlant")) {
    Press(driver, "UISuperPlant/root/getAward/lottery/m_btnBack");
    driver.Gone("UISuperPlant");
  }
  Tutorial::Follow(driver);
}

// Unlike FindStop it never returns empty: a card that is not on the strip ends the run instead of
// being sought by swipes.
Ref<GameObject> FindCard(int plantId) {
  for (const Ref<ItemPlantChoose>& card : Driver::Find(kStrip)->GetComponentsInChildren<ItemPlantChoose>()) {
    if (card->Conf->id == plantId) return card->gameObject();
  }
  Fail("there is no card of the plant {}", plantId);
}

// Drops the cards one after another on the same cell, in the recipe's order, so that each meets
// what the earlier ones grew there. The check at the end catches a drag that missed as well as a
// wrong combination.
void Plant(Driver& driver, const Recipe& recipe, int cellIndex) {
  const Ref<GameObject> cell = Driver::Find(kCells)->GetComponent<UIGoList>()->At(cellIndex);
  for (const int plantId : recipe.cards) {
    // Sought anew for each card, as the next may lie outside the visible part of the strip.
    const Ref<GameObject> card = ScrollTo(driver, kStrip, [plantId] { return FindCard(plantId); });
    driver.Drag(Driver::CentreOf(ItemPlantChoose::DragSourceOf(card)->gameObject()), Driver::CentreOf(cell));
  }
  const Ref<ItemPlant> grown = ValueAt(cell->GetComponentsInChildren<ItemPlant>(), 0);
  if (!grown || grown->GetHeroId() != recipe.plantId)
    Fail("the plant {} did not grow in cell {}", recipe.plantId, cellIndex);
}

// Where to tap it, unless something else is in the way.
std::optional<Vec2> Uncovered(Ref<GameObject> object) {
  const Vec2 centre = object->worldBounds().center();
  return Ui::TapReceiver(centre) == object ? std::optional(centre) : std::nullopt;
}

bool IsAnyZombieComing() {
  return !Driver::Find(kBoard)->GetComponent<BattleLogic>()->GetAllZombies().empty();
}

// A loaded plant, else the hero, else the oldest coin.
std::optional<Vec2> NextTap() {
  for (const Ref<ItemPlant>& plant : Driver::Find(kCells)->GetComponentsInChildren<ItemPlant>()) {
    // A plant that is not ready, or that cannot be tapped just now, leaves the turn to the next
    // one.
    if (!plant->object().Child("m_imgReady")->activeSelf()) continue;
    if (const std::optional<Vec2> point = Navigation::TapPoint(plant->gameObject())) return point;
  }
  const Ref<GameObject> charge = Driver::Find(kCharge);
  const bool charged = charge && charge->GetComponent<Image>()->fillAmount >= 1;
  // With no zombie on the board a full charge is kept, and the turn goes to a coin.
  if (charged && IsAnyZombieComing()) return kSky;
  const Ref<GameObject> coins = Driver::Find(kCoins);
  return coins->childCount() > 0 ? Uncovered(coins->GetChild(0)) : std::nullopt;
}

void Act(Driver& driver) {
  Tutorial::Follow(driver);
  // The tutorial may have brought the fight to its end. Without this check the result could be
  // closed as a screen in the way, before ReadResult has seen it.
  if (Driver::IsVisible("UIGameOver")) return;
  if (Navigation::FrontScreen() != "UICombat") {
    Navigation::LeaveFrontScreen(driver);
  } else if (const std::optional<Vec2> point = NextTap()) {
    driver.Tap(*point);
  }
}

BattleReport ReadResult() {
  const auto& battle = ModelOf<BattleModel>();
  BattleReport report{.levelId = battle.LevelId,
                      .won = Driver::Find(kVictory)->activeSelf(),
                      .seconds = static_cast<int>(std::ceil(battle.PassTime))};
  if (!report.won) return report;
  const auto stars =
      Driver::Find(kVictory)->Child("settlement/m_gListStar")->GetComponent<UIGoList>()->Objs();
  report.stars = static_cast<int>(std::ranges::count_if(stars, [](auto star) { return star->activeSelf(); }));
  return report;
}

}  // namespace

std::string BattleReport::line() const {
  return fmt::format("level={} result={} stars={} seconds={}", levelId, won ? "win" : "loss", stars, seconds);
}

BattleReport PlayBattle(Driver& driver, int levelId, const LineUp& lineUp) {
  Enter(driver, levelId);
  // The tutorial that Enter follows may have started the fight already, and then there is nothing
  // left to plant or to start.
  if (!IsFightUnderWay()) {
    for (const auto& [cell, recipe] : lineUp) Plant(driver, recipe, cell);
    Press(driver, "UICombat/zombieUI/m_btnStart");
  }
  return FinishBattle(driver);
}

// The purse on the combat screen is the sign of a running fight. It has to be active together with
// all its parents, so this is also false during the planting and away from that screen.
bool IsFightUnderWay() {
  const Ref<GameObject> purse = Driver::Find("UICombat/m_goMoney");
  return purse && purse->activeInHierarchy();
}

BattleReport FinishBattle(Driver& driver) {
  for (int turns = 0; IsFightUnderWay(); ++turns) {
    // Only the waits are counted, not the time that Act takes: 600 seconds at 0.4 a turn allow
    // 1500 turns, and the next one fails.
    if (turns * kReactionSeconds > kLongestFightSeconds)
      Fail("the fight for level {} does not end", ModelOf<BattleModel>().LevelId);
    Act(driver);
    driver.Wait(kReactionSeconds);
  }
  const BattleReport report = ReadResult();
  // A tap beside the button would forfeit the rewards.
  if (report.won) driver.Until(fmt::format("{}/settlement/m_btnGet", kVictory));
  Navigation::ReturnHome(driver);
  return report;
}

}  // namespace Campaign
