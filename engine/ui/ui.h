// The scene as the window meets it: input goes in, a picture comes out. Points are world positions.
#pragma once

#include <optional>
#include <vector>

#include "engine/device/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/signal.h"

class DrawList;

namespace Ui {

// The window, in pixels. It is 1334 x 750 until it is set.
Vec2 windowSize();
void SetWindowSize(Vec2 pixels);
Signal<>& windowResized();
// What the window shows, centred on the origin.
Rect view();
float pixelsPerUnit();
Vec2 PixelToWorld(Vec2 pixel);
Vec2 WorldToPixel(Vec2 point);

// A resize or a quit takes effect at once; anything else is handled at the start of the next frame.
void Feed(const InputEvent& event);
// Takes away the press or drag under way, before any further event.
void CancelPointer();
// Blocking cancels the pointer, and drops pointer, wheel and key events until it is lifted.
void SetInputBlocked(bool blocked);

// Resets `list` to the view and fills it with the scene.
void BuildDrawList(DrawList& list);

// The topmost object that takes a press at `point`.
Ref<GameObject> HitTest(Vec2 point);
// The object whose handlers would hear a tap at `point`: the hit one or one above it in the tree.
Ref<GameObject> TapReceiver(Vec2 point);
// The part of the object's rectangle that is on screen and unmasked. Nothing when the object is inactive,
// faded out or scaled to nothing. What is drawn over it plays no part.
std::optional<Rect> VisibleRect(Ref<GameObject> object);
inline bool IsVisible(Ref<GameObject> object) { return VisibleRect(object).has_value(); }

}  // namespace Ui

namespace Input {

struct Touch {
  int fingerId = 0;
  Vec2 position{0};
};

// The key went down in this frame.
bool KeyPressed(Key key);
// Where the mouse or the leading finger last was.
Vec2 pointerPosition();
// The fingers on the screen, oldest first.
const std::vector<Touch>& touches();

}  // namespace Input
