// The base of the fixtures: a test fails when it leaves anything in the log, up to the end of its run.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/log.h"

class LogTest : public testing::Test {
 protected:
  ~LogTest() override {
    for (const std::string& message : Logged()) ADD_FAILURE() << "logged: " << message;
  }

  // The messages since the last call.
  std::vector<std::string> Logged() {
    std::vector<std::string> messages;
    for (Log::Entry& entry : log.Take()) messages.push_back(std::move(entry.message));
    return messages;
  }
  void ExpectOneErrorNaming(const std::string& thing) {
    EXPECT_THAT(Logged(), testing::ElementsAre(testing::HasSubstr(thing)));
  }

  Log::Capture log;
};

inline auto FailsNaming(const std::string& thing) {
  return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(thing));
}
