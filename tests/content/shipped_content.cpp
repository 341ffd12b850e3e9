/*
 * Loads the built package into GameDataMgr before each test and then answers questions about its
 * rows. SetUp must have stored the tables before a Cell, Rows or one of the item lists is used. A
 * Cell reads a column by name and reports failures with its place, while the item lists follow
 * rewards through packs and libraries.
 */
#include "tests/content/shipped_content.h"

#include "client/assets/asset_mgr.h"
#include "client/assets/game_asset_decrypt.h"
#include "engine/assets/text_asset.h"
#include "engine/ui/engine.h"
#include "game/core/config/game_data_loader.h"
#include "game/module.h"
#include "tests/support/real_time.h"

namespace {

// Opens one layer: an item with a drop is replaced by the drop's rewards, which are not opened in
// turn. Duplicates stay in the list.
void AddOpened(int itemId, IntList& items) {
  const int dropId = GameDataMgr::Require<ItemCfg>(itemId).DropID;
  const IntList contents = dropId == 0 ? IntList{itemId} : GameDataMgr::Require<Drop>(dropId).Reward;
  items.insert(items.end(), contents.begin(), contents.end());
}

void AddLibrary(int libraryId, IntList& items) {
  for (const auto* entry : Rows(&DrawCardLibraryCfg::LibraryID, libraryId)) AddOpened(entry->Reward, items);
}

}  // namespace

void ShippedContent::SetUp() {
  RegisterEngine();
  RegisterGameModule();
  Package& package = Packages::Create(std::string(AssetMgr::kPackageName));
  PackageParameters parameters;
  parameters.decryption = std::make_shared<GameAssetDecrypt>();
  // The package must be ready before LoadSync is called on it. A failure here ends SetUp with no
  // tables stored.
  ASSERT_TRUE(RunToEnd(world, package.Initialize(parameters)));
  Packages::SetDefault(package);

  for (const RowType& table : GameDataLoader::tables()) {
    const auto json = package.LoadSync<TextAsset>(table.name).As<TextAsset>();
    ASSERT_TRUE(json) << "the package has no table " << table.name;
    GameDataMgr::Instance().StoreTable(table, json->text());
  }
}

bool Cell::Expect(bool holds, std::string_view expectation) const {
  if (!holds) ADD_FAILURE() << place() << ": expected " << expectation;
  return holds;
}

void Cell::ExpectBetween(int lowest, int highest) const {
  // Checks each value of a list, so an empty list passes.
  for (const int value : ints()) {
    Expect(value >= lowest && value <= highest, fmt::format("{} to {}, not {}", lowest, highest, value));
  }
}

std::string Cell::place() const { return fmt::format("{} {}, {}", _table, _row.GetId(), _column); }

const std::string& Cell::text() const {
  const auto* text = _row.FindMember<std::string>(_column);
  if (!text) Fail("{} has no text column {}", _table, _column);
  return *text;
}

IntList Cell::ints() const {
  // Tries a number, then a list, and parses text last, so a missing column ends in the failure of
  // text().
  if (const int* one = _row.FindMember<int>(_column)) return {*one};
  if (const auto* list = _row.FindMember<IntList>(_column)) return *list;
  return Fields(text()).Ints();
}

IntList ItemsOfLibrary(int libraryId) {
  IntList items;
  AddLibrary(libraryId, items);
  return items;
}

IntList ItemsOfLevel(const LevelCfg& level) {
  IntList items;
  for (const std::string* rewards : {&level.FirstReward, &level.Reward, &level.BattleDrop}) {
    for (const Fields& entry : Entries(*rewards)) AddOpened(entry.Int(0), items);
  }
  for (const int libraryId : level.FirstBox) AddLibrary(libraryId, items);
  return items;
}
