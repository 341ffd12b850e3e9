// The plants: their levels, their merges and the ways to come by them.
#include <set>

#include "game/core/constants/game_const.h"
#include "game/core/data/lookup.h"
#include "game/core/models/plant_model.h"
#include "game/core/rules/items.h"
#include "game/core/rules/plants.h"
#include "tests/content/shipped_content.h"

namespace {

using Plants = ShippedContent;

// The ids form one unbroken range with the cards at its start, so kLastCard also decides which
// plants must be of the ordinary type.
constexpr int kFirstPlant = 110001;
constexpr int kLastCard = 110010;
constexpr int kLastPlant = 110065;

// The skill of level 1 stands for the plant in these tests. Fail has to leave the function,
// because level is dereferenced right after it.
const SkillLevelCfg& SkillOf(int plantId) {
  const HeroLevel* level = GameDataMgr::GetHeroLevel(plantId, 1);
  if (!level) Fail("HeroLevel has no level 1 of the plant {}", plantId);
  return GameDataMgr::Require<SkillLevelCfg>(level->SkillID);
}

// Other plants than the ordinary ones need only an item that exists. For ordinary ones HeroID
// alone is not enough, since the item that grants the whole plant can carry it too, so IsPlant
// must be false.
void ExpectOwnSeeds(const Cell& cell, int itemId, const HeroCfg& plant) {
  const auto* item = cell.ExpectRow<ItemCfg>(itemId);
  if (!item || plant.Type != GameHelper::kOrdinaryPlant) return;
  cell.Expect(item->HeroID == plant.id && !GameHelper::IsPlant(itemId), "the plant's own fragments");
}

// The cards that a player who pays nothing comes to own.
std::set<int> OwnedCards() {
  // Collects from three sources: the guide draw, everything the levels give, and the plants that a
  // new PlantModel starts with.
  IntList items =
      ItemsOfLibrary(GameDataMgr::Require<DrawCardCfg>(DrawConstant::GuidePlantId).RoutineLibrary);
  for (const auto* level : Rows<LevelCfg>())
    std::ranges::copy(ItemsOfLevel(*level), std::back_inserter(items));

  std::set<int> owned;
  for (const auto& entry : PlantModel().PlantLevel) owned.insert(entry.first);
  for (const int item : items) {
    // Only items that grant a whole plant count. Fragments are passed over, even if enough of them
    // might unlock a card.
    if (GameHelper::IsPlant(item)) owned.insert(GameDataMgr::Require<ItemCfg>(item).HeroID);
  }
  return owned;
}

// What one battle lets the player put on the board: each owned card so many times, and its super plant.
CountMap Hand(const LevelCfg& level, const std::set<int>& owned) {
  CountMap hand;
  for (const Fields& card : Entries(level.PlacementQuantity)) {
    // A quantity of 0 still counts as one card, and a card listed twice adds up: quantities 0 and
    // 2 give 3.
    if (owned.contains(card.Int(0))) hand[card.Int(0)] += std::max(1, card.Int(1));
  }
  // The super plant is dealt by the level itself, so it need not be owned.
  if (level.Superplants > 0) ++hand[level.Superplants];
  return hand;
}

// The plants that another leaves behind when it dies or sows, by what they come from.
std::map<int, int> Spawners() {
  std::map<int, int> spawners;
  for (const auto* plant : Rows<HeroCfg>()) {
    const SkillLevelCfg& skill = SkillOf(plant->id);
    // emplace keeps the first entry, so a plant left behind by several others is traced to the
    // earliest of them in the table.
    if (skill.DeathCall != 0) spawners.emplace(skill.DeathCall, plant->id);
    if (skill.CallType == "3") spawners.emplace(Fields(skill.Call).Int(0), plant->id);
  }
  return spawners;
}

// Each way to come by the plant in a battle, as the cards put down for it. A merge uses up both of its
// parents, so Radish Organ takes three radishes.
std::vector<CountMap> WaysToGrow(int plantId, const std::map<int, int>& spawners, int depth = 0) {
  // Ends the recursion if recipes or spawners lead back to a plant already on the way.
  constexpr int kDeepest = 8;
  const auto recipes = Rows(&HeroSynthesis::id, plantId);
  // Dealt as it is, if it is a card or a super plant.
  std::vector<CountMap> ways;
  // A plant that is only spawned gets this way as well. It does no harm, as no hand holds such a
  // card unless a level deals it.
  if (recipes.empty()) ways.push_back({{plantId, 1}});
  // At the limit a merged plant has no ways, which drops the whole branch above it, while a plain
  // card still counts.
  if (depth == kDeepest) return ways;

  for (const auto* recipe : recipes) {
    // Pairs each way to the one parent with each way to the other, so 2 and 3 ways make 6.
    for (const CountMap& base : WaysToGrow(recipe->BasicHero, spawners, depth + 1)) {
      // Taken by value, because the counts of the base are added to it. A base of two radishes and
      // a way of one give {110001: 3}.
      for (CountMap way : WaysToGrow(recipe->SyntheticHero, spawners, depth + 1)) {
        for (const auto& [card, count] : base) way[card] += count;
        ways.push_back(std::move(way));
      }
    }
  }
  // A spawned plant costs no card of its own, so the ways to its spawner are taken over unchanged,
  // next to those by merging.
  if (const auto spawner = spawners.find(plantId); spawner != spawners.end())
    std::ranges::move(WaysToGrow(spawner->second, spawners, depth + 1), std::back_inserter(ways));
  return ways;
}

// Three radishes do not fit a hand of two. Cards in the hand that are not needed make no
// difference.
bool Fits(const CountMap& cards, const CountMap& hand) {
  return std::ranges::all_of(cards, [&](const auto& card) {
    const auto held = hand.find(card.first);
    return held != hand.end() && held->second >= card.second;
  });
}

TEST_F(Plants, AreTenCardsAndWhatGrowsFromThem) {
  ExpectIdsFromTo<HeroCfg>(kFirstPlant, kLastPlant);
  for (const auto* plant : Rows<HeroCfg>()) {
    const bool isCard = plant->Type == GameHelper::kOrdinaryPlant;
    // The comparison works both ways: a card with another type fails, and so does a later plant
    // with the ordinary one.
    Cell(plant, "Type").Expect(isCard == (plant->id <= kLastCard), "the first ten to be the cards");
    Cell(plant, "RaceType").ExpectBetween(1, GameConst::RaceTypeKeys.size());
    Cell(plant, "Quality").ExpectBetween(1, GameConst::ColorKeys.size());
    for (const char* column : {"UnlockConsume", "ChangeFragment"}) {
      const Cell cell(plant, column);
      const ItemPair seeds = ItemPair::From(cell.ints());
      if (cell.Expect(seeds.count > 0, "an item and a count")) ExpectOwnSeeds(cell, seeds.id, *plant);
    }
  }
}

TEST_F(Plants, GrowStrongerThroughTenLevels) {
  for (const auto* plant : Rows<HeroCfg>()) {
    // Null at level 1, where MaxHp is compared with 0 and Attack with nothing.
    const HeroLevel* below = nullptr;
    for (int number = 1; number <= GameConst::PlantMaxLevel; ++number) {
      const HeroLevel* level = GameDataMgr::GetHeroLevel(plant->id, number);
      Cell(plant, "id").Expect(level != nullptr, fmt::format("a HeroLevel row of level {}", number));
      // One gap ends the climb, so that a missing row gives one complaint and no comparison across
      // it.
      if (!level) break;
      Cell(level, "SkillID").ExpectRows<SkillLevelCfg>();
      ExpectOwnSeeds(Cell(level, "FragmentId"), level->FragmentId, *plant);
      // Health must rise with each level, while attack may stay the same.
      Cell(level, "MaxHp").Expect(level->MaxHp > (below ? below->MaxHp : 0), "more than a level lower");
      Cell(level, "Attack").Expect(!below || level->Attack >= below->Attack, "no less than a level lower");
      below = level;
    }
  }
  // The loop above starts from the plants, so rows that belong to no plant show up only here.
  for (const auto* level : Rows<HeroLevel>()) Cell(level, "HeroId").ExpectRows<HeroCfg>();
}

TEST_F(Plants, MergeInEitherOrderAsTheCatalogueSays) {
  for (const auto* merge : Rows<HeroSynthesis>()) {
    const Cell result(merge, "id");
    result.ExpectRows<HeroCfg>();
    // The table has a row for each order of the parents, and a second result for the same pair
    // would make one of the rows fail.
    result.Expect(GameHelper::GetComposeTarget(merge->SyntheticHero, merge->BasicHero) == merge->id &&
                      GameHelper::GetComposeTarget(merge->BasicHero, merge->SyntheticHero) == merge->id,
                  "the one result of its parents, in either order");
    const auto* base = Cell(merge, "BasicHero").ExpectRow<HeroCfg>(merge->BasicHero);
    const auto* added = Cell(merge, "SyntheticHero").ExpectRow<HeroCfg>(merge->SyntheticHero);
    // Only an ordinary plant has to list the recipe, and only when it is the added parent. Missing
    // parents have been reported already.
    if (!base || !added || added->Type != GameHelper::kOrdinaryPlant) continue;
    Cell(added, "EvolutionaryDisplay")
        .Expect(Contains(added->EvolutionaryDisplay, merge->id), fmt::format("the recipe {}", merge->id));
  }
  for (const auto* plant : Rows<HeroCfg>()) Cell(plant, "EvolutionaryDisplay").ExpectRows<HeroSynthesis>();
}

TEST_F(Plants, CanAllBeReachedInPlay) {
  const std::set<int> owned = OwnedCards();
  const std::map<int, int> spawners = Spawners();
  std::vector<CountMap> hands;
  // Each level keeps a hand of its own, as cards from different battles cannot be put together for
  // one plant.
  for (const auto* level : Rows<LevelCfg>()) hands.push_back(Hand(*level, owned));
  for (const auto* plant : Rows<HeroCfg>()) {
    const auto inSomeBattle = [&](const CountMap& cards) {
      return std::ranges::any_of(hands, [&](const CountMap& hand) { return Fits(cards, hand); });
    };
    // Passes if one way fits one hand. A plant without any way fails, since any_of is false for an
    // empty list.
    Cell(plant, "id")
        .Expect(std::ranges::any_of(WaysToGrow(plant->id, spawners), inSomeBattle),
                "a battle that deals the cards for it");
  }
}

TEST_F(Plants, HaveMuzzlesIfTheyShootOrThrow) {
  for (const auto* plant : Rows<HeroCfg>()) {
    const SkillLevelCfg& skill = SkillOf(plant->id);
    // Both an attack type of 2 or 4 and a bullet model are needed; either one alone calls for no
    // muzzle.
    const bool usesMuzzles = (skill.AttackType == 2 || skill.AttackType == 4) && IsSet(skill.BulletModel);
    // The cell names only the skill row, so the message adds the plant.
    Cell(&skill, "AttackType")
        .Expect(usesMuzzles == GameConst::BulletPosMap.contains(plant->id),
                fmt::format("bullets exactly if BulletPosMap has the plant {}", plant->id));
  }
}

}  // namespace
