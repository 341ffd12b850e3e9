// Draws a draw list into a window with OpenGL ES 3. It must not outlive the window.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"

class Window;

class Renderer {
 public:
  // Before a frame decodes more than the budget holds, pictures that it does not draw give their copies
  // back, and are decoded anew when next drawn. At one pixel to the unit most copies lack their finest
  // mipmap, so this holds more pictures than it seems; a denser window's budget grows as the texels that
  // its frames sample do. The copies pass it only where one frame's own pictures do, as when a battle
  // opens, so a smaller budget would lower the peak little and decode more.
  static constexpr size_t kPictureBudget = size_t{48} << 20;
  // Once copies are as fine as the art, the budget may grow into what the window's own pixels, four bytes
  // each, leave of this: the smaller such a window, the more pictures it holds, and the fewer it decodes
  // again.
  static constexpr size_t kDrawingBudget = size_t{128} << 20;

  explicit Renderer(const Window& window, size_t pictureBudget = kPictureBudget,
                    size_t drawingBudget = kDrawingBudget);
  ~Renderer();

  // The list's view fills the window. Window::Present then shows it.
  void Draw(const DrawList& list);
  // Waits until the picture is whole.
  void Finish() const;

  TextureCosts textureCosts() const;

  // What was drawn last, as red, green, blue and alpha bytes. Both come before Window::Present.
  Pixels ReadPixels() const;
  // Saves it as a PNG; fails, naming the file, when that cannot be written.
  void Capture(const std::string& file) const;

 private:
  struct State;

  std::unique_ptr<State> _state;
};
