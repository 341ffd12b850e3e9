#include "engine/scene/task.h"

#include "engine/base/run_local.h"
#include "engine/scene/time.h"

namespace {

// The tasks that wait for a condition, oldest wait first. One that awaits another task hangs on that task.
struct WaitingTasks {
  std::vector<std::shared_ptr<TaskState>> tasks;
};

std::vector<std::shared_ptr<TaskState>>& waiting() { return RunLocal<WaitingTasks>().tasks; }

}  // namespace

TaskState::~TaskState() { ReportFailure(); }

void TaskState::Cancel() {
  if (done()) return;
  const auto self = shared_from_this();
  _status = Status::Cancelled;
  _ready = nullptr;
  // A task that cancels itself has no frame here; it ends at its next wait.
  if (_frame) std::exchange(_frame, nullptr).destroy();
  for (const auto& waiter : std::exchange(_waiters, {})) waiter->Cancel();
}

void TaskState::Fail(std::exception_ptr failure) {
  _failure = std::move(failure);
  Finish();
}

void TaskState::RethrowFailure() {
  _failureSeen = true;
  if (_failure) std::rethrow_exception(_failure);
}

void TaskState::ReportFailure() {
  if (!_failureSeen) Guarded([this] { RethrowFailure(); });
}

void TaskState::SuspendUntil(std::coroutine_handle<> frame, std::function<bool()> ready) {
  // A task that is already cancelled goes back to waiting, and is dropped from outside its own frame.
  if (cancelled()) {
    _status = Status::Running;
    _owner = Ref<Object>();
  }
  _frame = frame;
  _ready = std::move(ready);
  waiting().push_back(shared_from_this());
}

void TaskState::SuspendFor(std::coroutine_handle<> frame, TaskState& awaited) {
  if (cancelled() || awaited.cancelled()) {
    _status = Status::Cancelled;
    SuspendUntil(frame, nullptr);
    return;
  }
  _frame = frame;
  awaited._waiters.push_back(shared_from_this());
}

// A condition that fails ends its task, as a failure in the task's own body would.
bool TaskState::IsReady() {
  try {
    return _ready();
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    Cancel();
    return false;
  }
}

void TaskState::Resume() {
  if (!_owner.alive()) Cancel();
  if (done()) return;
  _ready = nullptr;
  std::exchange(_frame, nullptr).resume();
  if (!done()) return;
  for (const auto& waiter : std::exchange(_waiters, {})) waiter->Resume();
  ReportFailure();
}

void TaskState::ResumeReady() {
  auto& tasks = waiting();
  const size_t count = tasks.size();
  for (size_t i = 0; i < count; ++i) {
    const auto task = tasks[i];
    if (task->done() || !task->_owner.alive() || task->IsReady()) {
      tasks[i] = nullptr;
      task->Resume();
    }
  }
  std::erase(tasks, nullptr);
}

void TaskState::CancelAll() {
  for (const auto& task : std::exchange(waiting(), {})) task->Cancel();
}

Until NextFrame() {
  return Until([start = Time::frame()] { return Time::frame() > start; });
}

Until Delay(std::chrono::duration<double> time) {
  return Until([start = Time::frame(), end = Time::now() + time.count()] {
    return Time::frame() > start && Time::Reached(Time::now(), end);
  });
}
