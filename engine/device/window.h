// The game's window: its OpenGL ES 3 context, its input and the pace of its frames.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/input.h"
#include "engine/device/shared_context_thread.h"

struct WindowOptions {
  std::string title;
  int width = 1334;
  int height = 750;
  // Never seen, and needs no display: for screenshots.
  bool offscreen = false;
};

// What a window that is to be seen raises when there is no display to show it on.
struct NoDisplay : std::runtime_error {
  NoDisplay() : std::runtime_error("there is no display to open a window on") {}
};

class Window {
 public:
  // Raises NoDisplay when there is none, and fails with a one-line message when OpenGL ES 3 is missing.
  explicit Window(const WindowOptions& options);
  ~Window();

  // `rgba` holds rows of `width` pixels from the top down, not premultiplied.
  void SetIcon(int width, std::vector<uint8_t> rgba);

  // Runs `work` on a thread with a context of its own, which stands on a small window that is never shown,
  // since a surface can be current on only one thread. The window's thread goes on drawing on the window's.
  // Empty, and `work` never runs, where the driver cannot share a context.
  std::unique_ptr<SharedContextThread> StartSharingThread(std::function<void()> work) const;

  // In pixels.
  Vec2 size() const;
  // What has happened since the last call.
  std::vector<InputEvent> PollEvents();
  // Shows what was drawn.
  void Present();
  // Sleeps until the next frame is due at the application's target rate. Returns the real seconds since it
  // last returned.
  float WaitForNextFrame();

 private:
  struct State;

  std::unique_ptr<State> _state;
};
