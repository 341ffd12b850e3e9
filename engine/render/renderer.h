// Draws a draw list into a window with OpenGL ES 3. It must not outlive the window.
#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"

class Window;

class Renderer {
 public:
  explicit Renderer(const Window& window);
  ~Renderer();

  // The list's view fills the window. Window::Present then shows it.
  void Draw(const DrawList& list);
  // Waits until the picture is whole.
  void Finish() const;

  // What was drawn last, as red, green, blue and alpha bytes. Both come before Window::Present.
  Pixels ReadPixels() const;
  // Saves it as a PNG; fails, naming the file, when that cannot be written.
  void Capture(const std::string& file) const;

 private:
  struct State;

  std::unique_ptr<State> _state;
};
