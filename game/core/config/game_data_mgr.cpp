/*
 * Requests the tables through GameDataLoader, stores each as its text arrives and sets InitConfig
 * when enough have finished.
 */
#include "game/core/config/game_data_mgr.h"

#include "client/assets/asset_mgr.h"
#include "game/core/config/game_data_loader.h"
#include "game/core/data/lookup.h"

const HeroLevel* GameDataMgr::GetHeroLevel(int heroId, int level) {
  return ValueOf(Instance()._heroLevels, {heroId, level});
}

const GameData* GameDataMgr::FindTable(std::string_view name) const { return FindIn(_dataMap, name); }

void GameDataMgr::Init() {
  InitConfig = false;
  LoadAllConfig();
}

void GameDataMgr::LoadAllConfig() { GameDataLoader::Instance().Load(); }

void GameDataMgr::LoadOneConfig(const RowType& type) {
  AssetMgr::Instance().LoadTextAssetSync(
      std::string(type.name), [type](const std::string& json) { Instance().StoreTable(type, json); });
}

void GameDataMgr::StoreTable(const RowType& type, std::string_view json) {
  _dataMap.insert_or_assign(type.name, GameData(type, json));
  // The index points into this table's rows, so it must be rebuilt whenever they are replaced.
  if (type.name == HeroLevel::kName) IndexHeroLevels();
  if (++_doneCount >= GameDataLoader::DataCount) InitConfig = true;
}

void GameDataMgr::IndexHeroLevels() {
  _heroLevels.clear();
  // try_emplace keeps the first row of a repeated plant and level, whereas GameData's index by id
  // keeps the last.
  for (const HeroLevel* row : GetList<HeroLevel>()) _heroLevels.try_emplace({row->HeroId, row->Level}, row);
}
