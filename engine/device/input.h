// What the player and the desktop do to the window. Positions are pixels from its top left corner.
#pragma once

#include <variant>

#include "engine/base/math.h"

enum class PointerButton { Left, Right, Middle };
enum class PointerPhase { Down, Move, Up };
enum class Key { Escape, F1 };

inline constexpr int kMouseFinger = -1;

// A touch counts as the left button, and so does a move of the mouse.
struct PointerInput {
  PointerPhase phase = PointerPhase::Move;
  Vec2 position{0};
  PointerButton button = PointerButton::Left;
  // Touches take the lowest free number from 0.
  int finger = kMouseFinger;
};

struct WheelInput {
  Vec2 position{0};
  // In notches; y is positive away from the player, x to the right.
  Vec2 delta{0};
};

// A held key does not repeat.
struct KeyInput {
  Key key = Key::Escape;
  bool down = true;
};

struct FocusInput {
  bool focused = true;
};

struct ResizeInput {
  Vec2 size{0};
};

struct QuitInput {};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, FocusInput, ResizeInput, QuitInput>;
