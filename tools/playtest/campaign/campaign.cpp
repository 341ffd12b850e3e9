#include "tools/playtest/campaign/campaign.h"

#include <algorithm>

#include "game/core/config/game_data_mgr.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/game_helper.h"
#include "tools/playtest/campaign/shopping.h"
#include "tools/playtest/navigation.h"
#include "tools/playtest/tutorial.h"

namespace Campaign {
namespace {

constexpr int kMostSetbacks = 12;
// A level this far behind the frontier has become easy enough to try for the star of thrift.
constexpr int kOutgrown = 8;
constexpr int kThriftStar = 2;

int Frontier() { return GameHelper::GetCurrentDungeonId(); }
const LevelCfg& Level(int id) { return GameDataMgr::Require<LevelCfg>(id); }

LineUp BestFor(int levelId) { return PlanLineUp(Level(levelId), SunIn(Level(levelId))); }

// For its rewards, and for a star if one is within reach.
BattleReport Replay(Driver& driver) {
  for (int id = Frontier() - kOutgrown; id >= GameConst::InitDungeonId; --id) {
    if (ValueAt(ValueOf(ModelOf<DungeonModel>().StarMap, id), kThriftStar) == 0)
      return PlayBattle(driver, id, PlanLineUp(Level(id), Level(id).SunshineRating));
  }
  const int previous = std::max(Frontier() - 1, GameConst::InitDungeonId);
  return PlayBattle(driver, previous, BestFor(previous));
}

}  // namespace

bool Play(Driver& driver, const Ambition& ambition,
          const std::function<void(const BattleReport&)>& onBattle) {
  if (!driver.WaitFor([] { return !Navigation::FrontScreen().empty(); })) Fail("the game does not start");
  driver.Wait(1);
  const int remaining = GameConst::LastDungeonId + 1 - Frontier();
  const int goal = Frontier() + std::min(ambition.levels.value_or(remaining), remaining);
  // The first lesson leads straight into a fight.
  if (Frontier() < goal) Tutorial::Follow(driver);
  if (IsFightUnderWay()) onBattle(FinishBattle(driver));
  if (Frontier() < goal) Navigation::ReturnHome(driver);

  for (int setbacks = 0; Frontier() < goal;) {
    if (setbacks == kMostSetbacks) return false;
    const int frontier = Frontier();
    if (ambition.upgrades) GoShopping(driver, BestFor(frontier));
    // Each loss is followed by a replay.
    onBattle(setbacks % 2 == 0 ? PlayBattle(driver, frontier, BestFor(frontier)) : Replay(driver));
    setbacks = Frontier() > frontier ? 0 : setbacks + 1;
  }
  return true;
}

}  // namespace Campaign
