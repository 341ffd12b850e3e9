// Base of the rows of the configuration tables. A row's members are its columns.
#pragma once

#include "game/core/data/record.h"

class IConfig : public Record {
 public:
  virtual int64_t GetId() const = 0;
};

// Names a row class, and so its table, and lists the columns.
#define CONFIG_ROW(Row, ...)                    \
  int64_t GetId() const override { return id; } \
  RECORD(Row, __VA_ARGS__)
