// What the player earns between battles: items, draws, equipment, talents, the pass and the sign-in.
#include <map>
#include <set>

#include "game/core/config/game_data_loader.h"
#include "game/core/constants/game_const.h"
#include "game/core/rules/equipment.h"
#include "game/core/rules/items.h"
#include "game/core/texts/color_const.h"
#include "tests/content/shipped_content.h"

namespace {

using Progress = ShippedContent;

constexpr int kGrades = 15;
constexpr int kTalentsPerLevel = 3;
constexpr int kPassRows = 20;
constexpr int kStarsPerPassRow = 6;
constexpr size_t kOffersPerDay = 5;

// The award popup shows a piece of equipment, or else the plant that the item belongs to.
bool CanBeAwarded(int itemId) {
  // An unknown item gives false here, before its HeroID is read. As HeroID decides, fragments pass
  // as well as whole plants.
  const auto* item = GameDataMgr::GetDataById<ItemCfg>(itemId);
  return item && (GameHelper::IsEquip(itemId) || GameDataMgr::GetDataById<HeroCfg>(item->HeroID));
}

// The column must hold the item id first and the amount second. A free entry fails, as the amount
// has to be above 0.
void ExpectPrice(const Cell& cell, int currency) {
  const ItemPair price = ItemPair::From(cell.ints());
  cell.Expect(price.id == currency && price.count > 0, fmt::format("a price in the item {}", currency));
}

// Serves the pass and the sign-in alike, whose rows share these column names. Gold, diamonds and
// random fragments skip CanBeAwarded, because they are shown in another way than by the award
// popup.
template <class Row>
void ExpectTwoRewards(const Row* row) {
  for (const char* column : {"Reward", "AgainRecive"}) {
    const Cell cell(row, column);
    const ItemPair reward = ItemPair::From(cell.ints());
    const bool hasOwnShow = GameHelper::IsGoldOrDiamond(reward.id) || GameHelper::IsRandomFragItem(reward.id);
    cell.Expect(reward.count > 0 && (hasOwnShow || CanBeAwarded(reward.id)),
                "an item that can be shown, and a count");
  }
  Cell(row, "AgainReciveVideoNum").Expect(row->AgainReciveVideoNum > 0, "a video or more");
}

TEST_F(ShippedContent, TablesHaveRowsOfDistinctIds) {
  for (const RowType& type : GameDataLoader::tables()) {
    // Dereferenced without a check, since SetUp has stored a table for every type in the same
    // list.
    const GameData& table = *GameDataMgr::Instance().FindTable(type.name);
    EXPECT_FALSE(table.GetListAll().empty()) << type.name;
    // A merge has a row for each order of its parents.
    if (type.name == HeroSynthesis::kName) continue;
    for (const IConfig* row : table.GetListAll()) {
      // A lookup returns a single row for an id, so of two rows with the same id at least one does
      // not get itself back.
      Cell(type.name, *row, "id").Expect(table.GetDataById(static_cast<int>(row->GetId())) == row, "no twin");
    }
  }
}

TEST_F(ShippedContent, HasASoundForEveryNameAndLoopsOnlyTheMusic) {
  // Both enums share one run of ids with the music first. Music needs a row for each id, while a
  // later id without a name is a gap and is skipped.
  for (int id = 1; id <= static_cast<int>(CommonSoundType::BtnClick); ++id) {
    const bool isMusic = id <= static_cast<int>(SceneSoundType::BgmBattle);
    if (!isMusic && EnumName(static_cast<CommonSoundType>(id)).empty()) continue;
    const auto& sound = GameDataMgr::Require<SoundCfg>(id);
    Cell(&sound, "loop").Expect((sound.loop == 1) == isMusic, "1 for music only");
  }
}

TEST_F(Progress, PacksHoldWhatCanBeShown) {
  for (const auto* item : Rows<ItemCfg>()) {
    Cell(item, "HeroID").ExpectRowsOrNone<HeroCfg>();
    // ExpectRowsOrNone lets 0 pass, so the items that cannot do without a plant or a drop are
    // checked once more for it.
    Cell(item, "HeroID")
        .Expect(!GameHelper::IsPlant(item->id) || item->HeroID != 0, "the plant that it grants");
    Cell(item, "DropID").ExpectRowsOrNone<Drop>();
    Cell(item, "DropID").Expect(!GameHelper::IsRandomFragItem(item->id) || item->DropID != 0, "a drop");
    Cell(item, "Quality").ExpectBetween(1, GameConst::ColorKeys.size());
  }
  for (const auto* drop : Rows<Drop>()) {
    // all_of is true for an empty list, hence the separate test that there is something in it.
    Cell(drop, "Reward")
        .Expect(!drop->Reward.empty() && std::ranges::all_of(drop->Reward, CanBeAwarded), "items");
    // Weights and rewards belong together by position, so the lists must be of equal length.
    Cell(drop, "Weight").Expect(drop->Weight.size() == drop->Reward.size(), "a weight for each item");
    Cell(drop, "Weight").ExpectBetween(1, 1000);
  }
  for (const auto* entry : Rows<DrawCardLibraryCfg>()) {
    Cell(entry, "Reward").Expect(CanBeAwarded(entry->Reward), "a plant, its fragments or equipment");
    Cell(entry, "RewardNum").Expect(entry->RewardNum > 0, "a count");
    Cell(entry, "Weight").Expect(entry->Weight > 0, "a weight");
  }
}

TEST_F(Progress, DrawsKeepThePromiseOfTheirScreen) {
  struct Promise {
    int draw;
    ItemQuality least;
    // A plain function pointer, so that it can be compared with IsEquip below. The lambda converts
    // to one because it captures nothing.
    bool (*isOfKind)(int);
  };
  const auto anything = [](int) { return true; };
  const Promise promises[] = {
      {DrawConstant::NormalPlantId, ItemQuality::WHITE, GameHelper::IsPlant},
      {DrawConstant::GoldPlantId, ItemQuality::PURPLE, GameHelper::IsPlant},
      {DrawConstant::GuidePlantId, ItemQuality::WHITE, GameHelper::IsPlant},
      {DrawConstant::KingPlantId, ItemQuality::WHITE, anything},
      {DrawConstant::NormalEquip, ItemQuality::PURPLE, GameHelper::IsEquip},
      {DrawConstant::GoldEquip, ItemQuality::ORANGE, GameHelper::IsEquip},
  };
  for (const Promise& promise : promises) {
    const auto& draw = GameDataMgr::Require<DrawCardCfg>(promise.draw);
    const IntList routine = ItemsOfLibrary(draw.RoutineLibrary);
    // The kind also tells the tab: only the two equipment draws use IsEquip. The king draw accepts
    // anything as its sure prize, yet its routine items must still be no equipment.
    const bool drawsEquipment = promise.isOfKind == GameHelper::IsEquip;
    const auto fitsTab = [&](int item) { return GameHelper::IsEquip(item) == drawsEquipment; };
    Cell(&draw, "RoutineLibrary")
        .Expect(!routine.empty() && std::ranges::all_of(routine, fitsTab), "items of its tab");

    const IntList sure = ItemsOfLibrary(draw.ProtectLibrary);
    // The kind and the least quality are demanded of the protected library only; the routine one
    // may hold lesser items. The comparison by number needs ItemQuality to rise with rarity.
    const auto keepsPromise = [&](int item) {
      return promise.isOfKind(item) &&
             GameDataMgr::Require<ItemCfg>(item).Quality >= static_cast<int>(promise.least);
    };
    Cell(&draw, "ProtectLibrary")
        .Expect(!sure.empty() && std::ranges::all_of(sure, keepsPromise), "what is promised");
  }
}

TEST_F(Progress, EquipmentComposesThroughFifteenGrades) {
  std::set<int> slots;
  std::set<int> weaponKinds;
  std::map<int, int> lowestGrades;
  for (const auto* piece : Rows<EquipCfg>()) {
    slots.insert(piece->Type);
    // Each piece of grade 1 starts a chain of upgrades, so this counts the chains in each slot.
    if (piece->Quality == 1) ++lowestGrades[piece->Type];
    Cell(piece, "Quality").ExpectBetween(1, kGrades);
    if (const auto* item = Cell(piece, "id").ExpectRow<ItemCfg>(piece->id)) {
      Cell(item, "Quality")
          .Expect(item->Quality == GameHelper::GetEquipQuality(piece->Quality), "that of its grade");
    }
    if (piece->Quality < kGrades) {
      // Upgrades follow the ids: the next id must have the same icon, one grade more and a higher
      // attack. Grade 15 ends the chain and is not looked up.
      const auto* next = GameDataMgr::GetDataById<EquipCfg>(piece->id + 1);
      Cell(piece, "id")
          .Expect(next && next->Icon == piece->Icon && next->Quality == piece->Quality + 1 &&
                      next->Attack > piece->Attack,
                  "the next id to be its next, stronger grade");
    }
    // Type 1 is the weapon. The other slots are not checked for a skill or critical damage.
    if (piece->Type != 1) continue;
    // The last digit of the skill id gives the kind of weapon, so a skill ending in 3 counts as
    // kind 3.
    weaponKinds.insert(piece->SkillID % 10);
    Cell(piece, "SkillID").ExpectRows<SkillLevelCfg>();
    Cell(piece, "CritDam").Expect(piece->CritDam > 1, "a critical hit to be no weaker than a plain one");
  }
  EXPECT_THAT(slots, testing::ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_THAT(weaponKinds, testing::ElementsAre(1, 2, 3, 4, 5));
  // Each piece leads on to grade 15, so these are five weapons and one piece for each other slot.
  using testing::Pair;
  EXPECT_THAT(lowestGrades,
              testing::ElementsAre(Pair(1, 5), Pair(2, 1), Pair(3, 1), Pair(4, 1), Pair(5, 1), Pair(6, 1)));
}

TEST_F(Progress, EveryLevelHasThreeTalentsForGoldAndAMultiplierForDiamonds) {
  const auto levels = Rows<LevelCfg>();
  ExpectIdsFromTo<NewInbornCfg>(1, kTalentsPerLevel * static_cast<int>(levels.size()));
  for (const auto* talent : Rows<NewInbornCfg>()) {
    // Talents 1 to 3 belong to the first level and 4 to 6 to the second, as (4 - 1) / 3 = 1. A
    // failed id check does not stop the test, so at() guards against a talent beyond the last
    // level.
    const int levelId = levels.at((talent->id - 1) / kTalentsPerLevel)->id;
    Cell(talent, "BelongLevel").ExpectBetween(levelId, levelId);
    Cell(talent, "Type")
        .ExpectBetween(static_cast<int>(InBornType::Attack), static_cast<int>(InBornType::SunAdd));
    ExpectPrice(Cell(talent, "ActivationConsume"), PropsId::Gold);
  }
  // A multiplier has the id of its level, so there must be one for each level and none besides.
  ExpectIdsFromTo<InbornMultipleCfg>(GameConst::InitDungeonId, GameConst::LastDungeonId);
  for (const auto* multiplier : Rows<InbornMultipleCfg>()) {
    // A multiple of 1 would cost diamonds and change nothing.
    Cell(multiplier, "Multiple").Expect(multiplier->Multiple > 1, "a gain");
    ExpectPrice(Cell(multiplier, "ActivationConsume"), PropsId::Diamond);
  }
}

TEST_F(Progress, PassSignInAndOffersFitTheirScreens) {
  ExpectIdsFromTo<BattlePassCfg>(1, kPassRows);
  for (const auto* row : Rows<BattlePassCfg>()) {
    // Row 1 needs 6 stars and row 20 needs 120. The tutorial test compares the same column with
    // the stars to be had before the gift.
    Cell(row, "NeedStar").Expect(row->NeedStar == kStarsPerPassRow * row->id, "six stars a row");
    ExpectTwoRewards(row);
  }
  ExpectIdsFromTo<LoginRewards>(1, 7);
  for (const auto* day : Rows<LoginRewards>()) ExpectTwoRewards(day);
  ExpectIdsFromTo<ParamsCfg>(1, 2);
  for (const auto* offer : Rows<ParamsCfg>()) {
    // More than five amounts are accepted, fewer are not.
    Cell(offer, "value").Expect(offer->value.size() >= kOffersPerDay, "an amount for each offer of a day");
  }
}

}  // namespace
