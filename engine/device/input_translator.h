// Turns SDL's events into the engine's.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/device/input.h"

class InputTranslator {
 public:
  // Of the window that the player sees. SDL may keep others, never shown.
  explicit InputTranslator(Uint32 windowId) : _windowId(windowId) {}

  // SDL counts the mouse in points, which a dense display makes larger than pixels.
  void SetWindowSize(Vec2 points, Vec2 pixels);

  // Nothing for an event that the engine has no use for.
  std::optional<InputEvent> Translate(const SDL_Event& event);

 private:
  std::optional<InputEvent> Mouse(PointerPhase phase, Uint32 mouse, Uint8 button, Vec2 points);
  std::optional<InputEvent> Touch(PointerPhase phase, const SDL_TouchFingerEvent& touch);
  std::optional<InputEvent> WindowChange(const SDL_WindowEvent& change) const;
  int NumberOf(SDL_FingerID finger);

  Uint32 _windowId;
  Vec2 _size{0};
  Vec2 _pixelsPerPoint{1};
  Vec2 _mouse{0};
  std::vector<std::optional<SDL_FingerID>> _fingers;
};
