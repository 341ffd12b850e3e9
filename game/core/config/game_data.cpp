/*
 * Turns a table's JSON into rows that _dataList owns and then indexes them by id; each row has its
 * own allocation, so growth of the list moves none.
 */
#include "game/core/config/game_data.h"

#include "engine/base/log.h"
#include "game/core/data/lookup.h"

GameData::GameData(const RowType& type, std::string_view json) : _name(type.name) {
  try {
    Record::ApplyJsonArray(json, [&]() -> Record& { return *_dataList.emplace_back(type.make()); });
  } catch (const std::exception& failure) {
    Fail("the table {} cannot be read: {}", _name, failure.what());
  }
  for (const auto& row : _dataList) _dataMap[row->GetId()] = row.get();
}

const IConfig* GameData::GetDataById(int id) const { return ValueOf(_dataMap, id); }
