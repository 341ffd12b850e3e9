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
  // In the order of the file, rows of the same id included.
  const std::vector<std::unique_ptr<IConfig>>& dataList() const { return _dataList; }
  // The last row of that id, or null.
  const IConfig* GetDataById(int id) const;

 private:
  std::string_view _name;
  std::vector<std::unique_ptr<IConfig>> _dataList;
  std::unordered_map<int64_t, const IConfig*> _dataMap;
};
