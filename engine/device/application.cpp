/*
 * Records what the game asks for in a run-local struct and hands it back on request; nothing here
 * acts on it.
 */
#include "engine/device/application.h"

#include "engine/base/run_local.h"

namespace Application {
namespace {

struct Requests {
  bool quit = false;
  int frameRate = 60;
  int sleepTimeout = kSystemSleepTimeout;
};

}  // namespace

void Quit() { RunLocal<Requests>().quit = true; }

bool quitRequested() { return RunLocal<Requests>().quit; }

void SetTargetFrameRate(int framesPerSecond) {
  // Fails before the assignment, so a zero or negative rate leaves the previous one in force.
  if (framesPerSecond <= 0) Fail("no frame rate of {}", framesPerSecond);
  RunLocal<Requests>().frameRate = framesPerSecond;
}

int targetFrameRate() { return RunLocal<Requests>().frameRate; }

void SetSleepTimeout(int seconds) { RunLocal<Requests>().sleepTimeout = seconds; }

int sleepTimeout() { return RunLocal<Requests>().sleepTimeout; }

}  // namespace Application
