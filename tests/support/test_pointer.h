// A mouse or a finger for tests. It acts at world positions through the window's own events, a frame for
// each.
#pragma once

#include "engine/scene/world.h"
#include "engine/ui/ui.h"

// Every action goes through Send, which remembers the point, feeds one event in window pixels and
// steps the world once. Release lifts at the remembered point, so it needs a Press or a MoveTo
// before it to land where the test wants.
class TestPointer {
 public:
  explicit TestPointer(World& world, int finger = kMouseFinger, PointerButton button = PointerButton::Left)
      : _world(world), _finger(finger), _button(button) {}

  void Press(Vec2 point) { Send(PointerPhase::Down, point); }
  void Release() { Send(PointerPhase::Up, _position); }
  void MoveTo(Vec2 point, int frames = 1) {
    const Vec2 from = _position;
    for (int frame = 1; frame <= frames; ++frame) {
      // With 5 frames the moves land at 1/5, 2/5 and so on, the last exactly on the target. Zero
      // frames send nothing.
      Send(PointerPhase::Move, glm::mix(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
    }
  }

  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  void Tap(Ref<GameObject> object) { Tap(object->worldBounds().center()); }
  void Drag(Vec2 from, Vec2 to, int frames = 5) {
    Press(from);
    MoveTo(to, frames);
    Release();
  }

 private:
  void Send(PointerPhase phase, Vec2 point) {
    _position = point;
    Ui::Feed(PointerInput{phase, Ui::WorldToPixel(point), _button, _finger});
    _world.Step();
  }

  World& _world;
  int _finger;
  PointerButton _button;
  Vec2 _position{0};
};
