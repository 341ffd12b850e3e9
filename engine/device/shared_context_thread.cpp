#include "engine/device/shared_context_thread.h"

#include <SDL.h>
#include <pthread.h>
#include <sched.h>

#include <future>

#include "engine/device/owned.h"

struct SharedContextThread::State {
  Owned<SDL_Window, SDL_DestroyWindow> surface;
  // After the surface, so that it goes first.
  Owned<void, SDL_GL_DeleteContext> context;
  std::function<void()> work;
  std::promise<bool> entered;
  SDL_Thread* thread = nullptr;
  bool running = false;
};

namespace {

// An SDL thread, rather than one of the standard library's, since only SDL frees what SDL keeps for the
// thread once it ends.
int Run(void* data) {
  auto& state = *static_cast<SharedContextThread::State*>(data);
  const bool entered = SDL_GL_MakeCurrent(state.surface.get(), state.context.get()) == 0;
  state.entered.set_value(entered);
  if (!entered) return 0;
  // A batch thread never takes the processor from the one that wakes it, so waking it holds up no frame;
  // and it keeps its fair share, so that it never sits for long on a lock that a frame wants. Refused, the
  // thread runs as any other does and does the same work, only waking it may then hold up a frame for a
  // moment. Nothing is logged, since the log belongs to the window's thread.
  const sched_param none{};
  static_cast<void>(pthread_setschedparam(pthread_self(), SCHED_BATCH, &none));
  state.work();
  SDL_GL_MakeCurrent(nullptr, nullptr);
  return 0;
}

}  // namespace

SharedContextThread::SharedContextThread(SDL_Window* surface, void* context, std::function<void()> work)
    : _state(std::make_unique<State>()) {
  _state->surface.reset(surface);
  _state->context.reset(context);
  _state->work = std::move(work);
  std::future<bool> entered = _state->entered.get_future();
  _state->thread = SDL_CreateThread(Run, "shared context", _state.get());
  _state->running = _state->thread && entered.get();
}

SharedContextThread::~SharedContextThread() { SDL_WaitThread(_state->thread, nullptr); }

bool SharedContextThread::running() const { return _state->running; }
