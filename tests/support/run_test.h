// The fixture of the floors below the scene: each test is one run.
#pragma once

#include "engine/base/run_local.h"
#include "tests/support/log_test.h"

class RunTest : public LogTest {
 protected:
  void TearDown() override { EndRun(); }
};
