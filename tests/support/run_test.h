// The fixture of the floors below the scene: each test is one run, and takes whatever it makes the log hold.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/run_local.h"

class RunTest : public testing::Test {
 protected:
  void TearDown() override {
    EndRun();
    for (const Log::Entry& entry : log.Take()) ADD_FAILURE() << "logged: " << entry.message;
  }

  void ExpectOneErrorNaming(const std::string& thing) {
    EXPECT_THAT(log.Take(),
                testing::ElementsAre(testing::Field(&Log::Entry::message, testing::HasSubstr(thing))));
  }

  Log::Capture log;
};

inline auto FailsNaming(const std::string& thing) {
  return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(thing));
}
