// The fixture of the content tests: the package that the build has made, read as the game reads it. Every
// complaint names a table, a row and a column.
#pragma once

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/data/fields.h"
#include "game/core/data/item_pair.h"
#include "tests/support/log_test.h"

// The rows that the battle knows by their ids.
inline constexpr int kThrower = 310012;
inline constexpr int kSummoner = 310013;
inline constexpr int kFirstBall = 310015;
inline constexpr int kChompSkill = 4100078;

class ShippedContent : public LogTest {
 protected:
  void SetUp() override;

  World world;
};

// One column of one row.
class Cell {
 public:
  template <class Row>
  Cell(const Row* row, std::string_view column) : Cell(Row::kName, *row, column) {}
  Cell(std::string_view table, const IConfig& row, std::string_view column)
      : _table(table), _row(row), _column(column) {}

  // Fails the test unless `holds`, which it hands back.
  bool Expect(bool holds, std::string_view expectation) const;
  void ExpectBetween(int lowest, int highest) const;

  // The row of that id, or null and a failure.
  template <class Target>
  const Target* ExpectRow(int id) const {
    const auto* target = GameDataMgr::GetDataById<Target>(id);
    Expect(target != nullptr, fmt::format("{} to be a row of {}", id, Target::kName));
    return target;
  }

  // The column is an id or a list of ids.
  template <class Target>
  void ExpectRows() const {
    for (const int id : ints()) ExpectRow<Target>(id);
  }

  // The same, where 0 stands for none.
  template <class Target>
  void ExpectRowsOrNone() const {
    for (const int id : ints()) {
      if (id != 0) ExpectRow<Target>(id);
    }
  }

  // "HeroCfg 110001, Model".
  std::string place() const;
  const std::string& text() const;
  IntList ints() const;

 private:
  std::string_view _table;
  const IConfig& _row;
  std::string_view _column;
};

template <class Row>
std::vector<const Row*> Rows() {
  return GameDataMgr::GetList<Row>();
}

// The rows whose `column` holds `value`.
template <class Row>
std::vector<const Row*> Rows(int Row::*column, int value) {
  return GameDataMgr::GetListByCondition<Row>([=](const Row& row) { return row.*column == value; });
}

template <class Row>
void ExpectIdsFromTo(int first, int last) {
  IntList ids;
  for (const Row* row : Rows<Row>()) ids.push_back(row->id);
  IntList expected;
  for (int id = first; id <= last; ++id) expected.push_back(id);
  EXPECT_EQ(ids, expected) << "the ids of " << Row::kName;
}

// Every item that a draw library can give, or that a level can, with packs opened.
IntList ItemsOfLibrary(int libraryId);
IntList ItemsOfLevel(const LevelCfg& level);
