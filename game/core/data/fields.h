// Reads the text columns of the tables: ";" parts entries, "," the fields of one entry, and "NULL" means
// none. Fields allocates nothing and never fails, so the battle reads a skill's columns on every hit.
#pragma once

#include <string_view>
#include <vector>

// The ability that the column describes is there.
inline bool IsSet(std::string_view column) { return !column.empty() && column != "NULL"; }
// A flag column is switched on.
inline bool IsOn(std::string_view column) { return column == "1"; }

// A view: the text must outlive it, as every row's does. A column that is not set has no fields.
class Fields {
 public:
  explicit Fields(std::string_view column, char separator = ',');

  bool empty() const { return _text.empty(); }
  int size() const;

  // Without surrounding blanks. A field that is missing is "".
  std::string_view Text(int index) const;
  // A field that is missing or is no number is 0. Int cuts off a fraction.
  int Int(int index) const;
  float Float(int index) const;

  std::vector<std::string_view> Texts() const;
  std::vector<int> Ints() const;

 private:
  std::string_view _text;
  char _separator;
};

// The ";"-separated entries of a column, blank ones left out.
std::vector<Fields> Entries(std::string_view column);
