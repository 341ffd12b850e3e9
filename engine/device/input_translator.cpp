/*
 * Maps each SDL event to at most one engine event, with positions in pixels. `Translate` picks the
 * handler by type, and the handlers drop what is unknown, repeated or reported twice. The window's
 * size and scale come from `SetWindowSize`, which must be called before positions are translated
 * and again after each change of size. The last mouse position and the fingers that are down are
 * remembered between events.
 */
#include "engine/device/input_translator.h"

#include <algorithm>

namespace {

std::optional<PointerButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Left;
    case SDL_BUTTON_RIGHT: return PointerButton::Right;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}

std::optional<InputEvent> KeyChange(const SDL_KeyboardEvent& key) {
  if (key.repeat) return std::nullopt;
  const bool down = key.type == SDL_KEYDOWN;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    // The back key of Android acts as Escape.
    case SDLK_AC_BACK: return KeyInput{Key::Escape, down};
    case SDLK_F1: return KeyInput{Key::F1, down};
    default: return std::nullopt;
  }
}

}  // namespace

void InputTranslator::SetWindowSize(Vec2 points, Vec2 pixels) {
  _size = pixels;
  // The floor of 1 avoids a division by zero for an empty window. With 800x600 points and
  // 1600x1200 pixels the scale is 2, and the mouse at (100, 50) lands on (200, 100).
  _pixelsPerPoint = pixels / glm::max(points, Vec2(1));
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event) {
  using enum PointerPhase;
  // The event is a union: these references may be read only in the cases of their own type.
  const SDL_MouseButtonEvent& press = event.button;
  const SDL_MouseMotionEvent& motion = event.motion;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return Mouse(Down, press.which, press.button, {press.x, press.y});
    case SDL_MOUSEBUTTONUP: return Mouse(Up, press.which, press.button, {press.x, press.y});
    // A move has no button of its own; the left one gets it past the check in `Mouse`.
    case SDL_MOUSEMOTION: return Mouse(Move, motion.which, SDL_BUTTON_LEFT, {motion.x, motion.y});
    // The wheel is placed where the last accepted mouse event was.
    case SDL_MOUSEWHEEL: return WheelInput{_mouse, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return Touch(Down, event.tfinger);
    case SDL_FINGERMOTION: return Touch(Move, event.tfinger);
    case SDL_FINGERUP: return Touch(Up, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return KeyChange(event.key);
    case SDL_WINDOWEVENT: return WindowChange(event.window);
    case SDL_QUIT: return QuitInput{};
    default: return std::nullopt;
  }
}

// SDL reports a touch once more as the mouse, and may do the reverse. Only the real one counts.
std::optional<InputEvent> InputTranslator::Mouse(PointerPhase phase, Uint32 mouse, Uint8 button,
                                                 Vec2 points) {
  const std::optional<PointerButton> known = ButtonOf(button);
  if (mouse == SDL_TOUCH_MOUSEID || !known) return std::nullopt;
  _mouse = points * _pixelsPerPoint;
  return PointerInput{phase, _mouse, *known};
}

std::optional<InputEvent> InputTranslator::Touch(PointerPhase phase, const SDL_TouchFingerEvent& touch) {
  if (touch.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  // The number is looked up before the slot is freed, so the release carries the same number as
  // its press.
  const int number = NumberOf(touch.fingerId);
  if (phase == PointerPhase::Up) _fingers[number].reset();
  // SDL gives touches as fractions of the window: (0.5, 0.25) in 1600x1200 pixels is (800, 300).
  return PointerInput{phase, Vec2(touch.x, touch.y) * _size, PointerButton::Left, number};
}

std::optional<InputEvent> InputTranslator::WindowChange(const SDL_WindowEvent& change) const {
  switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusInput{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusInput{false};
    // The size is the one last given to `SetWindowSize`, since the event's own is in points.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return ResizeInput{_size};
    // SDL quits of its own accord only as its last window closes, and the renderer keeps one that is never
    // shown: the player's closing the shown one quits.
    case SDL_WINDOWEVENT_CLOSE:
      return change.windowID == _windowId ? std::optional<InputEvent>(QuitInput{}) : std::nullopt;
    default: return std::nullopt;
  }
}

// Finds the finger's slot, else the first free one, else adds one. Slots are never erased, as that
// would renumber the fingers behind them: with 0 and 1 down, lifting 0 leaves 1 as it is, and the
// next touch becomes 0.
int InputTranslator::NumberOf(SDL_FingerID finger) {
  auto slot = std::find(_fingers.begin(), _fingers.end(), finger);
  if (slot == _fingers.end()) slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
  if (slot == _fingers.end()) slot = _fingers.emplace(slot);
  *slot = finger;
  return static_cast<int>(slot - _fingers.begin());
}
