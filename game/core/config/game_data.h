// One loaded table. Its rows never change or move, so a `const Row*` is good for the rest of the run.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/config/i_config.h"

// A row class at run time.
struct RowType {
  std::string_view name;
  std::unique_ptr<IConfig> (*make)();

  template <class Row>
  static constexpr RowType Of() {
    return {Row::kName, []() -> std::unique_ptr<IConfig> { return std::make_unique<Row>(); }};
  }
};

class GameData {
 public:
  // Fails, naming the table, the row and the column, unless `json` is an array of such rows.
  GameData(const RowType& type, std::string_view json);

  std::string_view name() const { return _name; }
  // The last row of that id, or null.
  const IConfig* GetDataById(int id) const;

  // The lists below are fresh and in the order of the file, rows of the same id included. `Row` is the class
  // of this table's rows, or IConfig; `condition` takes a const Row&.
  template <class Row = IConfig>
  std::vector<const Row*> GetListAll() const {
    return GetListByCondition<Row>([](const Row&) { return true; });
  }

  template <class Row = IConfig, class Condition>
  std::vector<const Row*> GetListByCondition(Condition condition) const {
    std::vector<const Row*> found;
    for (const auto& stored : _dataList) {
      if (const auto& row = static_cast<const Row&>(*stored); condition(row)) found.push_back(&row);
    }
    return found;
  }

  // The first match, or null.
  template <class Row = IConfig, class Condition>
  const Row* GetOneByCondition(Condition condition) const {
    for (const auto& stored : _dataList) {
      if (const auto& row = static_cast<const Row&>(*stored); condition(row)) return &row;
    }
    return nullptr;
  }

 private:
  std::string_view _name;
  std::vector<std::unique_ptr<IConfig>> _dataList;
  std::unordered_map<int64_t, const IConfig*> _dataMap;
};
