// The balance of the shipped campaign, as the sensible player of `playtest campaign` finds it.
#include "tools/playtest/campaign/campaign.h"

#include <algorithm>
#include <sstream>

#include "engine/device/clock.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/data/fields.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/game_helper.h"
#include "tests/support/play_test.h"
#include "tools/playtest/script.h"
#include "tools/playtest/tutorial.h"

namespace {

using namespace Campaign;

constexpr int kFirstLevel = GameConst::InitDungeonId;
constexpr int kLastLevel = GameConst::LastDungeonId;
constexpr int kStars = 3;
constexpr int kMiddleCell = 3;

const LevelCfg& Level(int id) { return GameDataMgr::Require<LevelCfg>(id); }
int Frontier() { return GameHelper::GetCurrentDungeonId(); }

// Its cards are dealt there, and it is cheap enough for the star.
bool FitsTheThriftOf(const LevelCfg& level, const LineUp& lineUp) {
  // Holds the cards the level deals, keyed by card, and is used up as the recipes ask for them.
  CountMap left;
  for (const Fields& card : Entries(level.PlacementQuantity)) left[card.Int(0)] = card.Int(1);
  int sun = 0;
  for (const auto& [cell, recipe] : lineUp) {
    sun += recipe.sun;
    for (const int card : recipe.cards) {
      // A card the level does not deal is added by operator[] at 0, so its first use gives -1 and
      // fails. With two dealt, the first use leaves 1, the second leaves 0 and a third is refused.
      if (--left[card] < 0) return false;
    }
  }
  // A total equal to SunshineRating still fits.
  return sun <= level.SunshineRating;
}

class CampaignTest : public PlayTest {
 protected:
  void StartNew(LocalAdNetwork::Mode ads = LocalAdNetwork::Mode::None) {
    Start({{"RoleModel", "{}"}}, {.ads = ads});
  }

  // Every level is open.
  void StartAtTheEnd() {
    DungeonModel dungeon;
    dungeon.CurrentId = kLastLevel + 1;
    Start({{"DungeonModel", dungeon.ToJson()}}, {.ads = LocalAdNetwork::Mode::None});
  }

  // In each slot the first kind of that grade.
  static void Wear(int grade) {
    // Slots count from 0 and Type from 1, so slot 0 looks for Type 1. A slot with no piece of the
    // grade is set to 0, which also clears what an earlier call put there.
    for (int slot = 0; slot < EquipModel::kSlots; ++slot) {
      const auto* piece = GameDataMgr::GetOneByCondition<EquipCfg>(
          [=](const EquipCfg& row) { return row.Type == slot + 1 && row.Quality == grade; });
      ModelOf<EquipModel>().SetWorn(slot, piece ? piece->id : 0);
    }
  }

  // The upgrades go straight into the live models, so the session has to be started first.
  void StartFullyUpgraded() {
    StartAtTheEnd();
    auto& plants = ModelOf<PlantModel>();
    for (const HeroCfg* plant : GameDataMgr::GetList<HeroCfg>()) {
      if (plant->Type == GameHelper::kOrdinaryPlant) plants.PlantLevel[plant->id] = GameConst::PlantMaxLevel;
    }
    for (const auto* talent : GameDataMgr::GetList<NewInbornCfg>())
      plants.ActiveInBornList.push_back(talent->id);
    for (const auto* row : GameDataMgr::GetList<InbornMultipleCfg>())
      plants.ActiveLevelAttr.push_back(row->id);
    Wear(GameConst::EquipQuality.rbegin()->first);
  }

  // Keeps a report of each battle for the test to read afterwards, and passes on the verdict of
  // Play.
  bool PlayOn(const Ambition& ambition) {
    return Play(play(), ambition, [this](const BattleReport& battle) { _battles.push_back(battle); });
  }

  // Both outputs of the script go to one stream, so an empty result means that nothing was written
  // to either.
  std::string Run(const std::string& line) {
    std::istringstream script(line);
    std::ostringstream out;
    RunScript(play(), script, out, out);
    return out.str();
  }

  std::vector<BattleReport> _battles;
};

TEST_F(CampaignTest, IsWonInADayWithoutVideosAndWithLittleGrinding) {
  StartNew();
  ASSERT_TRUE(PlayOn({}));
  int frontier = kFirstLevel;
  int battlesForIt = 0;
  for (const BattleReport& battle : _battles) {
    SCOPED_TRACE(battle.line());
    // A defeat is accepted only from chapter 2 on.
    EXPECT_TRUE(battle.won || Level(battle.levelId).ChapterId > 1);
    // Counts defeats and replays of older levels too, because it comes before the continue. A
    // defeat, a replay and then the first win make 3, after which the count starts again at 0.
    EXPECT_LE(++battlesForIt, 5);
    if (!battle.won || battle.levelId != frontier) continue;
    EXPECT_THAT(battle.seconds, testing::AllOf(testing::Ge(60), testing::Le(180)));
    ++frontier;
    battlesForIt = 0;
  }
  EXPECT_EQ(frontier, kLastLevel + 1);
  EXPECT_LT(Clock::Now(), std::chrono::system_clock::from_time_t(kNoon + kDay / 2));
  EXPECT_EQ(Run("campaign"), "") << "nothing remains";
}

TEST_F(CampaignTest, StopsAPlayerWhoNeverUpgradesInChapterTwo) {
  StartNew();
  // Two conditions pin the place: the run ends unfinished, and the level it is stuck at belongs to
  // chapter 2, neither earlier nor later.
  EXPECT_FALSE(PlayOn({.upgrades = false}));
  EXPECT_EQ(Level(Frontier()).ChapterId, 2);
}

TEST_F(CampaignTest, TheCommandGoesOnFromAnySaveAndPrintsEachBattle) {
  // The regex must match the whole output, so one pattern stands for exactly one battle, and two
  // joined patterns for two battles in order.
  const auto wins = [](int levelId) {
    return fmt::format("level={} result=win stars=[1-3] seconds=[0-9]+\n", levelId);
  };
  StartNew(LocalAdNetwork::Mode::Watch);
  while (Tutorial::CurrentStep() < 6) Tutorial::FollowStep(play());
  // The first command works on a save left in the middle of the tutorial, the second on that save
  // a day later.
  Restart();
  EXPECT_THAT(Run("campaign 1"), testing::MatchesRegex(wins(kFirstLevel)));
  Restart(kDay);
  EXPECT_THAT(Run("campaign 2"), testing::MatchesRegex(wins(kFirstLevel + 1) + wins(kFirstLevel + 2)));
}

TEST_F(CampaignTest, NoLineUpEarnsEveryStar) {
  StartFullyUpgraded();
  const std::vector<const LevelCfg*> levels = GameDataMgr::GetList<LevelCfg>();
  // Every choice of plants that could earn all the stars of thrift.
  std::vector<LineUp> lineUps{{}};
  for (const Recipe& recipe : RecipesIn(Level(kFirstLevel))) {
    // The size is read anew each time, so line-ups added in this pass are extended as well and a
    // recipe can repeat: {} gives {A}, which gives {A, A}. The next recipe then extends all of
    // these. One that does not fit is dropped with its extensions, since more plants only add to
    // the cost.
    for (size_t known = 0; known < lineUps.size(); ++known) {
      // A copy, because push_back may move the elements of the vector.
      LineUp larger = lineUps[known];
      // Plants fill neighbouring cells: the first stands in cell 3, the second in cell 4.
      larger.emplace(kMiddleCell + static_cast<int>(larger.size()), recipe);
      if (std::ranges::all_of(levels, [&](const LevelCfg* level) { return FitsTheThriftOf(*level, larger); }))
        lineUps.push_back(larger);
    }
  }
  // The empty line-up is always in the list, so more than one proves that real ones were found.
  ASSERT_GT(lineUps.size(), 1);
  for (const LineUp& lineUp : lineUps) EXPECT_LT(PlayBattle(play(), kLastLevel, lineUp).stars, kStars);
}

class Chapter : public CampaignTest, public testing::WithParamInterface<int> {
 protected:
  static std::vector<const LevelCfg*> Levels() {
    return GameDataMgr::GetListByCondition<LevelCfg>(
        [](const LevelCfg& level) { return level.ChapterId == GetParam(); });
  }

  // The best that the first wins before that level have given, or 0 while there is no hero.
  static int GradeBefore(int levelId) {
    // The level EquipDungeonId itself still gets 0; the one after it starts from 1. Rewards can
    // only raise this, and those that are not equipment are passed over.
    int grade = levelId > GameConst::EquipDungeonId ? 1 : 0;
    for (int id = kFirstLevel; id < levelId; ++id) {
      for (const Fields& reward : Entries(Level(id).FirstReward)) {
        if (const auto* piece = GameDataMgr::GetDataById<EquipCfg>(reward.Int(0)))
          grade = std::max(grade, piece->Quality);
      }
    }
    return grade;
  }
};

TEST_P(Chapter, IsLostWithAnEmptyBoardThoughTheHeroHasKeptUp) {
  StartAtTheEnd();
  // Without this a chapter with no levels would pass unchecked.
  ASSERT_FALSE(Levels().empty());
  for (const LevelCfg* level : Levels()) {
    Wear(GradeBefore(level->id));
    EXPECT_FALSE(PlayBattle(play(), level->id, {}).won) << level->id;
  }
}

TEST_P(Chapter, GivesEveryStarToAFullyUpgradedPlayer) {
  constexpr int kTries = 3;
  StartFullyUpgraded();
  for (const LevelCfg* level : Levels()) {
    const auto earned = [&] {
      return std::ranges::count(ValueOf(ModelOf<DungeonModel>().StarMap, level->id), 1);
    };
    // Tries again only while StarMap holds fewer than three ones for the level. The line-up is
    // planned within SunshineRating, the limit for the star of thrift.
    for (int tries = 0; tries < kTries && earned() < kStars; ++tries)
      PlayBattle(play(), level->id, PlanLineUp(*level, level->SunshineRating));
    EXPECT_EQ(earned(), kStars) << level->id;
  }
  // The save began with no stars, so 30 means ten levels with three each.
  EXPECT_EQ(GameHelper::GetDungeonTotalStar(), 30);
}

// The end of the range is left out, so the chapters are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Campaign, Chapter, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
