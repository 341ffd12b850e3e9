// A test with a running world. Whatever it logs must be claimed with Logged().
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/log_test.h"

class WorldTest : public LogTest {
 protected:
  World world;
};

// Lets a test see in what order things happened.
struct Trace {
  static void Add(std::string step) { RunLocal<Trace>().steps.push_back(std::move(step)); }
  static std::vector<std::string> Take() { return std::exchange(RunLocal<Trace>().steps, {}); }

  std::vector<std::string> steps;
};
