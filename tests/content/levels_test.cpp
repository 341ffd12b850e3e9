// The levels, their zombies, and the tutorial that leads through the first of them.
#include <limits>
#include <set>

#include "client/util/format.h"
#include "game/core/constants/game_const.h"
#include "game/core/constants/guide_const.h"
#include "game/core/helpers/guide_helper.h"
#include "game/core/helpers/level_helper.h"
#include "game/core/rules/battle_setup.h"
#include "game/core/rules/items.h"
#include "game/core/rules/plants.h"
#include "tests/content/shipped_content.h"

namespace {

using Levels = ShippedContent;
using Tutorial = ShippedContent;

// FillTheMapInOrder asks for exactly these pages and expects them to yield every LevelCfg row, so
// a ninth page of levels needs a higher number here.
constexpr int kMapPages = 8;
constexpr int kLevelsPerChapter = 10;
// The progress bar has room for no more.
constexpr int kMostWaves = 5;
// Ends the id range of MonsterCfg and is also the last zombie that the summoner calls, so a zombie
// added behind it touches both checks.
constexpr int kLastZombie = 310017;
constexpr int kRadish = 110001;
constexpr int kPotato = 110002;
constexpr int kGiftWeapon = 11004;

// The entries of the column, each of which must be so many integers.
std::vector<Fields> ExpectEntries(const Cell& cell, int fields) {
  std::vector<Fields> entries = Entries(cell.text());
  cell.Expect(!entries.empty(), "an entry");
  for (const Fields& entry : entries) {
    const auto isInt = [](std::string_view field) { return TryParseInt(field).has_value(); };
    cell.Expect(entry.size() == fields && std::ranges::all_of(entry.Texts(), isInt),
                fmt::format("entries of {} integers, not '{}'", fields, cell.text()));
  }
  return entries;
}

// Seconds from the start of the fight until its last zombie appears.
int LastArrival(const LevelCfg& level) {
  int last = 0;
  int start = 0;
  for (const int waveId : level.LevelConfiguration) {
    const auto queue = GameHelper::GetBornMonsterQueue(GameDataMgr::GetDataById<LevelConfiguration>(waveId));
    // Waves start on the clock and may overlap. Ten zombies 3 seconds apart last until 30, past a
    // second wave that starts at 20 and ends at 26, so the maximum is kept rather than the last
    // value.
    last = std::max(last, start + static_cast<int>(queue.size()) * level.MonsterInterval);
    start += level.Interval;
  }
  return last;
}

// Takes the first field of each entry as the called id and ignores the rest. The list stays empty
// for a zombie that calls nobody, which BringOnEveryZombie relies on.
IntList CalledBy(const MonsterCfg& zombie) {
  IntList called;
  for (const Fields& entry : Entries(GameDataMgr::Require<SkillLevelCfg>(zombie.SkillID).Call)) {
    called.push_back(entry.Int(0));
  }
  return called;
}

TEST_F(Levels, FillTheMapInOrder) {
  ExpectIdsFromTo<LevelCfg>(GameConst::InitDungeonId, GameConst::LastDungeonId);
  std::vector<const LevelCfg*> onMap;
  for (int page = 0; page < kMapPages; ++page) {
    const auto levels = LevelHelper::GetLevelListByMapIndex(page);
    EXPECT_THAT(levels, testing::SizeIs(LevelHelper::kLevelsPerPage)) << "map page " << page;
    onMap.insert(onMap.end(), levels.begin(), levels.end());
  }
  // Compares pointers to rows, so a level that is missing, repeated or out of order on the pages
  // fails here.
  EXPECT_EQ(onMap, Rows<LevelCfg>());

  // The map and the battle call a level "chapter-level", so 1-3 is the third of the first ten.
  for (const auto* level : Rows<LevelCfg>()) {
    // Index 12 gives chapter 12 / 10 + 1 = 2 and level 12 % 10 + 1 = 3. Equal bounds turn
    // ExpectBetween into a test for that one value.
    const int index = level->id - GameConst::InitDungeonId;
    Cell(level, "ChapterId").ExpectBetween(index / kLevelsPerChapter + 1, index / kLevelsPerChapter + 1);
    Cell(level, "Level").ExpectBetween(index % kLevelsPerChapter + 1, index % kLevelsPerChapter + 1);
  }
}

TEST_F(Levels, CloseEachChapterWithABigZombie) {
  // Level counts from 1 to 10 within a chapter, so this picks the closing level of each.
  for (const auto* level : Rows(&LevelCfg::Level, kLevelsPerChapter)) {
    const Cell waves(level, "LevelConfiguration");
    // back() needs a wave to return, so a level without waves gives null here and fails the
    // expectation below.
    const auto* last = level->LevelConfiguration.empty()
                           ? nullptr
                           : GameDataMgr::GetDataById<LevelConfiguration>(level->LevelConfiguration.back());
    // Body sizes count from 1, so the number of keys is also the biggest size. A group with an
    // unknown zombie counts as not big, and the test of the waves reports the bad id.
    const auto isBig = [](const auto& group) {
      const auto* zombie = GameDataMgr::GetDataById<MonsterCfg>(group.first);
      return zombie && zombie->HabitusType == static_cast<int>(GameConst::BodyTypeKeys.size());
    };
    waves.Expect(last && std::ranges::any_of(GameHelper::GetMonsterMap(last), isBig),
                 "a big zombie in the last wave");
  }
}

TEST_F(Levels, HaveWavesThatEndInTimeForTheStar) {
  for (const auto* level : Rows<LevelCfg>()) {
    const IntList& ids = level->LevelConfiguration;
    const Cell waves(level, "LevelConfiguration");
    waves.ExpectRows<LevelConfiguration>();
    waves.Expect(!ids.empty() && ids.size() <= kMostWaves, "one to five waves");
    // A set drops duplicates, so a repeated wave makes it smaller than the list.
    waves.Expect(std::set(ids.begin(), ids.end()).size() == ids.size(), "no wave twice");
    Cell(level, "MonsterInterval").ExpectBetween(1, level->Interval);
    // The star needs at least a minute and five seconds beyond the last arrival. If the last
    // zombie comes at 70, the range is 75 to 180; if it comes at 40, it is 60 to 180.
    Cell(level, "TimeRating").ExpectBetween(std::max(60, LastArrival(*level) + 5), 180);
    // The rating may not ask for more sunlight than the level has in total.
    Cell(level, "SunshineRating").ExpectBetween(1, level->TotalSunlight);
    Cell(level, "HpMultiple").Expect(level->HpMultiple > 0, "more than 0");
  }
  for (const auto* wave : Rows<LevelConfiguration>()) {
    for (const char* column : {"LittleMonsterID", "MiddleMonsterID", "GreatMonsterID"}) {
      Cell(wave, column).ExpectRowsOrNone<MonsterCfg>();
    }
    // The map counts zombies by kind and the queue holds one element for each zombie, so both must
    // come to the same number. A mismatch is reported at LittleMonsterNum, whichever group causes
    // it.
    size_t previewed = 0;
    for (const auto& group : GameHelper::GetMonsterMap(wave)) previewed += group.second;
    const size_t spawned = GameHelper::GetBornMonsterQueue(wave).size();
    Cell(wave, "LittleMonsterNum")
        .Expect(spawned > 0 && spawned == previewed, "zombies, and no kind in two groups");
  }
}

TEST_F(Levels, DealCardsAndPayItemsThatExist) {
  for (const auto* level : Rows<LevelCfg>()) {
    const Cell hand(level, "PlacementQuantity");
    // A card is a plant id and a quantity. Only the id is looked up here.
    for (const Fields& card : ExpectEntries(hand, 2)) hand.ExpectRow<HeroCfg>(card.Int(0));
    Cell(level, "Superplants").ExpectRowsOrNone<HeroCfg>();

    for (const char* column : {"FirstReward", "Reward", "BattleDrop"}) {
      const Cell rewards(level, column);
      // A reward is an item, a count and a chance from 1 to 100, and 100 is what the sure drop
      // below looks for.
      for (const Fields& reward : ExpectEntries(rewards, 3)) {
        rewards.ExpectRow<ItemCfg>(reward.Int(0));
        rewards.Expect(reward.Int(1) > 0 && reward.Int(2) > 0 && reward.Int(2) <= 100,
                       "a count and a chance");
      }
    }
    const auto alwaysKept = [](const Fields& drop) { return drop.Int(2) == 100; };
    Cell(level, "BattleDrop")
        .Expect(std::ranges::any_of(Entries(level->BattleDrop), alwaysKept), "a sure drop");
    for (const int box : level->FirstBox) {
      // A library id that no DrawCardLibraryCfg row carries gives an empty list, so this also
      // catches an id that does not exist.
      Cell(level, "FirstBox").Expect(!ItemsOfLibrary(box).empty(), fmt::format("{} to be a library", box));
    }
  }
}

TEST_F(Levels, BringOnEveryZombie) {
  ExpectIdsFromTo<MonsterCfg>(310001, kLastZombie);
  std::set<int> met;
  std::set<int> sizes;
  for (const auto* level : Rows<LevelCfg>()) {
    for (const int waveId : level->LevelConfiguration) {
      for (const auto& group :
           GameHelper::GetMonsterMap(GameDataMgr::GetDataById<LevelConfiguration>(waveId))) {
        met.insert(group.first);
        // Follows calls one step only: a zombie called by a called zombie has to be met in some
        // other way as well.
        for (const int called : CalledBy(GameDataMgr::Require<MonsterCfg>(group.first))) met.insert(called);
      }
    }
  }
  for (const auto* zombie : Rows<MonsterCfg>()) {
    Cell(zombie, "id").Expect(met.contains(zombie->id), "a level that has it");
    Cell(zombie, "HabitusType").ExpectBetween(1, GameConst::BodyTypeKeys.size());
    sizes.insert(zombie->HabitusType);
    // One that stood at the edge would be out of everybody's reach.
    Cell(zombie, "MovingSpeed").ExpectBetween(1, std::numeric_limits<int>::max());
    const Cell skill(zombie, "SkillID");
    // CalledBy requires the skill row, so a zombie without one is reported and left out of the
    // check below.
    if (!skill.ExpectRow<SkillLevelCfg>(zombie->SkillID)) continue;
    const bool hasCallAnimation = zombie->id == kThrower || zombie->id == kSummoner;
    // Two booleans that must differ: the thrower and the summoner need a list that is not empty,
    // everyone else an empty one.
    skill.Expect(CalledBy(*zombie).empty() != hasCallAnimation,
                 "calls from the thrower and the summoner only");
  }
  // The order counts too: 310015, 310016, then 310017.
  EXPECT_THAT(CalledBy(GameDataMgr::Require<MonsterCfg>(kSummoner)),
              testing::ElementsAre(kFirstBall, kFirstBall + 1, kLastZombie));
  // A set iterates in ascending order, so this demands exactly these three sizes, each used by
  // some zombie.
  EXPECT_THAT(sizes, testing::ElementsAre(1, 2, 3)) << "MonsterCfg, HabitusType: every body size";

  // Keeps every kind of defence in use by at least one zombie. A missing skill row counts as not
  // having the trait.
  const auto someZombie = [](auto has) {
    return std::ranges::any_of(Rows<MonsterCfg>(), [&](const MonsterCfg* zombie) {
      const auto* skill = GameDataMgr::GetDataById<SkillLevelCfg>(zombie->SkillID);
      return skill && has(*skill);
    });
  };
  EXPECT_TRUE(someZombie([](const SkillLevelCfg& skill) { return skill.Shield > 0; }))
      << "SkillLevelCfg, Shield: a zombie with a shield";
  EXPECT_TRUE(someZombie([](const SkillLevelCfg& skill) { return IsSet(skill.AttributeDerate); }))
      << "SkillLevelCfg, AttributeDerate: a zombie with a resistance";
  EXPECT_TRUE(someZombie([](const SkillLevelCfg& skill) { return skill.ImmunityDizzy; }))
      << "SkillLevelCfg, ImmunityDizzy: a zombie that cannot be stunned";
}

TEST_F(Tutorial, HasLessonsThatBeginWhereTheScreensOpenThem) {
  ExpectIdsFromTo<GuideCfg>(1, 21);
  IntList firstSteps;
  for (const auto* step : Rows<GuideCfg>()) {
    // A lesson begins where the group differs from that of the id before. Steps 1 and 2 make up
    // lesson 1, and step 3 opens lesson 2. Step 1 is compared with the group of id 0, which must
    // therefore be a different one.
    if (step->GuideGroup != GuideHelper::GetGroup(step->id - 1)) firstSteps.push_back(step->id);
  }
  EXPECT_THAT(firstSteps, testing::ElementsAre(1, 3, 9, 11, 12, 16, 19));
  EXPECT_EQ(GuideHelper::GetGroup(3), 2) << "the battle screen opens lesson 2";
}

TEST_F(Tutorial, HasOnlyStepsThatCanEnd) {
  for (const auto* step : Rows<GuideCfg>()) {
    const bool isDrag = GameConst::GuideCopyObj.contains(step->id);
    const bool hasTarget = GameConst::GuideObjMap.contains(step->id);
    // Comparing with != makes the rule work both ways: a drag that closes on a tap fails, and so
    // does a plain step that does not.
    Cell(step, "Close")
        .Expect((step->Close == 1) != isDrag, "a tap to end exactly the steps that are no drag");
    Cell(step, "GuideObj")
        .Expect((step->GuideObj != 0) == hasTarget, "a frame exactly where there is a target");
    Cell(step, "Finger").Expect((step->Finger == 1) == hasTarget, "a hand exactly where there is a target");
    Cell(step, "BubbleOffset").Expect(step->BubbleOffset.size() == 2, "x and y");
  }
}

TEST_F(Tutorial, FindsItsPlantsAndSunInTheFirstLevel) {
  const auto& level = GameDataMgr::Require<LevelCfg>(GameConst::InitDungeonId);
  CountMap hand;
  for (const Fields& card : Entries(level.PlacementQuantity)) hand[card.Int(0)] = card.Int(1);
  // Indexing a card that was not dealt yields 0, so a missing card fails the comparison.
  Cell(&level, "PlacementQuantity")
      .Expect(hand[kRadish] >= 2 && hand[kPotato] >= 1, "two radishes and a potato");
  Cell(&level, "Superplants").Expect(level.Superplants == 0, "no offer over the lesson");

  const auto cost = [](int plant) { return GameDataMgr::Require<HeroCfg>(plant).SummonCost; };
  // The lesson puts down two radishes and a potato. If they cost 50 and 75, the rating must be at
  // least 175 and still within the level's sunlight.
  Cell(&level, "SunshineRating").ExpectBetween(2 * cost(kRadish) + cost(kPotato), level.TotalSunlight);
  // 0 means that two plants do not merge, and the lesson needs two radishes to do so.
  EXPECT_NE(GameHelper::GetComposeTarget(kRadish, kRadish), 0);
}

TEST_F(Tutorial, FindsTheGiftedWeaponAloneInTheBag) {
  EXPECT_EQ(GameDataMgr::Require<EquipCfg>(kGiftWeapon).Type, 1);
  EXPECT_EQ(GameDataMgr::Require<SystemUnlock>(1).UnlockParam, GameConst::EquipDungeonId + 1);
  EXPECT_EQ(GameDataMgr::Require<SystemUnlock>(2).UnlockParam, GameConst::EquipDungeonId + 2);

  const auto expectNoEquipment = [](const Cell& cell, const IntList& items) {
    cell.Expect(std::ranges::none_of(items, GameHelper::IsEquip), "no equipment before the gift");
  };
  // Counts the most stars a player can hold by the gift, three for each level up to
  // EquipDungeonId. Five levels would give 15, enough for pass rows that need 6 and 12 but not 18.
  int stars = 0;
  for (int id = GameConst::InitDungeonId; id <= GameConst::EquipDungeonId; ++id) {
    const auto& level = GameDataMgr::Require<LevelCfg>(id);
    // ItemsOfLevel opens packs and libraries, so equipment inside them is found too. The joined
    // column name only serves the message, as Expect does not read the column.
    expectNoEquipment(Cell(&level, "FirstReward, Reward or FirstBox"), ItemsOfLevel(level));
    stars += 3;
  }
  for (const char* column : {"Reward", "AgainRecive"}) {
    // All days are checked, whatever level the player has reached. Only the first number is an
    // item id; the second is its count.
    for (const auto* day : Rows<LoginRewards>())
      expectNoEquipment(Cell(day, column), {Cell(day, column).ints()[0]});
    for (const auto* row : Rows<BattlePassCfg>()) {
      if (row->NeedStar <= stars) expectNoEquipment(Cell(row, column), {Cell(row, column).ints()[0]});
    }
  }
}

}  // namespace
