// For tests that wait on something outside the frame loop, such as a server.
#pragma once

#include <chrono>
#include <thread>

#include "engine/base/log.h"
#include "engine/scene/task.h"
#include "engine/scene/world.h"

// Steps frames, with real time passing, until the task is done; gives its result.
template <class T>
T RunToEnd(World& world, const Task<T>& task) {
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  while (!task.done()) {
    if (std::chrono::steady_clock::now() > giveUp) Fail("the task does not end");
    std::this_thread::sleep_for(1ms);
    world.Step();
  }
  return task.await_resume();
}
