// A thread of its own on a second OpenGL ES context, which shares the window's textures: for work on them
// that no frame should wait for. The window makes one.
#pragma once

#include <functional>
#include <memory>

struct SDL_Window;

class SharedContextThread {
 public:
  // Takes the surface and the context, which is current on no thread, and runs `work` on them until it
  // returns.
  SharedContextThread(SDL_Window* surface, void* context, std::function<void()> work);
  // Waits for the work to return: whoever gave it the work must first have told it to.
  ~SharedContextThread();
  SharedContextThread(const SharedContextThread&) = delete;
  SharedContextThread& operator=(const SharedContextThread&) = delete;

  // False where the thread could not start, or not make the context current, and so never runs the work.
  bool running() const;

  struct State;

 private:
  std::unique_ptr<State> _state;
};
