// The configuration tables, by row class:
//
//   const HeroCfg* plant = GameDataMgr::GetDataById<HeroCfg>(id);
//
// A table that has not arrived yet has no rows. Lists are fresh, in the order of the file.
#pragma once

#include <map>
#include <unordered_map>
#include <utility>

#include "client/singletons/singleton.h"
#include "game/core/config/game_data.h"
#include "game/core/config/rows.h"

class GameDataMgr : public Singleton<GameDataMgr> {
 public:
  // Null when there is no such row.
  template <class Row>
  static const Row* GetDataById(int id) {
    const GameData* table = Instance().FindTable(Row::kName);
    return table ? static_cast<const Row*>(table->GetDataById(id)) : nullptr;
  }

  // For a row that must be there: fails, naming the table and the id, when it is not.
  template <class Row>
  static const Row& Require(int id) {
    const Row* row = GetDataById<Row>(id);
    if (!row) Fail("the table {} has no row {}", Row::kName, id);
    return *row;
  }

  template <class Row>
  static std::vector<const Row*> GetList() {
    const GameData* table = Instance().FindTable(Row::kName);
    return table ? table->GetListAll<Row>() : std::vector<const Row*>{};
  }

  // `condition` takes a const Row&.
  template <class Row, class Condition>
  static std::vector<const Row*> GetListByCondition(Condition condition) {
    const GameData* table = Instance().FindTable(Row::kName);
    return table ? table->GetListByCondition<Row>(std::move(condition)) : std::vector<const Row*>{};
  }

  // The first match. Null when there is none, or when `condition` fails.
  template <class Row, class Condition>
  static const Row* GetOneByCondition(Condition condition) try {
    const GameData* table = Instance().FindTable(Row::kName);
    return table ? table->GetOneByCondition<Row>(std::move(condition)) : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }

  // The first row of that plant and level, or null. Unlike a condition, it scans nothing.
  static const HeroLevel* GetHeroLevel(int heroId, int level);

  // Null until the table has arrived.
  const GameData* FindTable(std::string_view name) const;

  // Clears InitConfig and starts the loads.
  void Init();
  void LoadAllConfig();
  // Starts to load the text asset that is named after the row class.
  void LoadOneConfig(const RowType& type);
  // What a finished load does. Rows of a table that it replaces are gone.
  void StoreTable(const RowType& type, std::string_view json);

  // Every table has arrived.
  bool InitConfig = false;

 private:
  void IndexHeroLevels();

  std::unordered_map<std::string_view, GameData> _dataMap;
  std::map<std::pair<int, int>, const HeroLevel*> _heroLevels;
  int _doneCount = 0;
};
