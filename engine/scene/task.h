// Coroutines on the frame loop.
//
// A task starts at once and runs to its first wait. Its caller may await it or drop it; a failure that nobody
// awaits is logged. A task is bound to its first parameter when that is `this` of an Object, or a Ref: once
// that object is gone the task never resumes, and neither does a task that awaits it.
#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/ref.h"

using namespace std::chrono_literals;

// What a task, its handles and the frame loop share.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  explicit TaskState(Owner owner) : _owner(owner) {}
  ~TaskState();

  // Finished, failed or cancelled.
  bool done() const { return _status != Status::Running; }
  bool cancelled() const { return _status == Status::Cancelled; }
  void Cancel();

  // For promises and awaiters.
  void Finish() { _status = Status::Finished; }
  void Fail(std::exception_ptr failure);
  void RethrowFailure();
  void SuspendUntil(std::coroutine_handle<> frame, std::function<bool()> ready);
  void SuspendFor(std::coroutine_handle<> frame, TaskState& awaited);

  // For the frame loop.
  static void ResumeReady();
  static void CancelAll();

 private:
  enum class Status { Running, Finished, Cancelled };

  bool IsReady();
  void Resume();
  void ReportFailure();

  Owner _owner;
  Status _status = Status::Running;
  std::coroutine_handle<> _frame;  // Set while the task waits.
  std::function<bool()> _ready;
  std::exception_ptr _failure;
  bool _failureSeen = false;
  std::vector<std::shared_ptr<TaskState>> _waiters;
};

template <class T>
struct TaskResult : TaskState {
  using TaskState::TaskState;
  std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {
  using TaskState::TaskState;
};

template <class T>
struct TaskReturn {
  void return_value(T value) {
    state->value = std::move(value);
    state->Finish();
  }
  std::shared_ptr<TaskResult<T>> state;
};

template <>
struct TaskReturn<void> {
  void return_void() const { state->Finish(); }
  std::shared_ptr<TaskResult<void>> state;
};

template <class T = void>
class Task {
 public:
  struct promise_type : TaskReturn<T> {
    template <class... Parameters>
    explicit promise_type(const Parameters&... parameters)
        : TaskReturn<T>{std::make_shared<TaskResult<T>>(OwnerAmong(parameters...))} {}

    Task get_return_object() { return Task(this->state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->Fail(std::current_exception()); }
  };

  // No task; it counts as done.
  Task() = default;

  bool done() const { return !_state || _state->done(); }
  void Cancel() const {
    if (_state) _state->Cancel();
  }

  bool await_ready() const { return !_state || (_state->done() && !_state->cancelled()); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().state->SuspendFor(waiter, *_state);
  }
  // Also gives the result of a task that is done to code that is no coroutine.
  T await_resume() const {
    if (_state) _state->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return _state->value.value();
  }

 private:
  explicit Task(std::shared_ptr<TaskResult<T>> state) : _state(std::move(state)) {}

  static Owner OwnerAmong() { return Owner::WholeRun(); }
  template <class First, class... Rest>
  static Owner OwnerAmong(const First& first, const Rest&...) {
    if constexpr (std::is_base_of_v<Object, First>) {
      return &first;
    } else if constexpr (requires { first.id().generation; }) {
      return first;
    } else {
      return Owner::WholeRun();
    }
  }

  std::shared_ptr<TaskResult<T>> _state;
};

// Waits until `condition` holds, testing it now and then once a frame.
class Until {
 public:
  explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

  bool await_ready() const { return _condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    waiter.promise().state->SuspendUntil(waiter, std::move(_condition));
  }
  void await_resume() const {}

 private:
  std::function<bool()> _condition;
};

Until NextFrame();
// Game time, and at least until the next frame.
Until Delay(std::chrono::duration<double> time);
inline Until Delay(float seconds) { return Delay(std::chrono::duration<double>(seconds)); }
