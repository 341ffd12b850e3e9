// Queues the window's events, and hands them to the scene at the start of each frame.
#include <deque>

#include "engine/base/run_local.h"
#include "engine/device/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/gesture.h"
#include "engine/ui/ui.h"

namespace {

// Follows one pointer at a time: while it is down, other fingers and buttons press nothing.
class InputRouter {
 public:
  InputRouter() {
    World::AddSystem(World::Phase::Input, [this](float) { HandleQueue(); });
  }

  template <class Event>
  void Accept(const Event& event) {
    if (!_blocked) _queue.emplace_back(event);
  }
  void Accept(const FocusInput& focus) { _queue.emplace_back(focus); }
  static void Accept(const ResizeInput& resize) { Ui::SetWindowSize(resize.size); }
  static void Accept(const QuitInput& /*quit*/) { Application::Quit(); }

  // The cancelling waits in the queue, since a handler of this very gesture may be the caller.
  void SetBlocked(bool blocked) {
    if (std::exchange(_blocked, blocked) || !blocked) return;
    std::erase_if(_queue, [](const Queued& event) { return !std::holds_alternative<FocusInput>(event); });
    Interrupt();
  }

  void Interrupt() { _queue.emplace_front(Interruption{}); }

  std::vector<Key> pressedKeys;
  std::vector<Input::Touch> touches;
  Vec2 pointerPosition{0};

 private:
  struct Interruption {};
  using Queued = std::variant<PointerInput, WheelInput, KeyInput, FocusInput, Interruption>;

  void HandleQueue() {
    pressedKeys.clear();
    while (!_queue.empty()) {
      const Queued next = _queue.front();
      _queue.pop_front();
      std::visit([this](const auto& event) { this->Handle(event); }, next);
    }
  }

  void Handle(const PointerInput& pointer) {
    const Vec2 position = Ui::PixelToWorld(pointer.position);
    if (pointer.finger != kMouseFinger) TrackTouch(pointer, position);
    if (_gesture && _gesture->finger() != pointer.finger) return;
    pointerPosition = position;
    if (pointer.phase == PointerPhase::Move) {
      if (_gesture) _gesture->MoveTo(position);
    } else if (!_gesture || _gesture->button() == pointer.button) {
      HandleButton(pointer, position);
    }
  }

  void HandleButton(const PointerInput& pointer, Vec2 position) {
    if (pointer.phase == PointerPhase::Down) {
      // A second press of the same pointer means that its release was lost.
      CancelGesture();
      _gesture.emplace(pointer.finger, pointer.button, position);
    } else if (_gesture) {
      std::exchange(_gesture, {})->Release(position);
    }
  }

  static void Handle(const WheelInput& wheel) {
    const Ref<GameObject> hit = Ui::HitTest(Ui::PixelToWorld(wheel.position));
    Handlers<WheelTarget>::Nearest(hit).Call(&WheelTarget::OnWheel, wheel.delta);
  }

  void Handle(const KeyInput& key) {
    if (key.down) pressedKeys.push_back(key.key);
  }

  void Handle(const FocusInput& focus) {
    if (!focus.focused) Handle(Interruption{});
    Scene::Get().SetFocus(focus.focused);
  }

  void Handle(const Interruption& /*interruption*/) {
    touches.clear();
    CancelGesture();
  }

  void CancelGesture() {
    if (_gesture) std::exchange(_gesture, {})->Cancel();
  }

  void TrackTouch(const PointerInput& pointer, Vec2 position) {
    const auto touch = std::ranges::find(touches, pointer.finger, &Input::Touch::fingerId);
    if (touch == touches.end()) {
      if (pointer.phase == PointerPhase::Down) touches.push_back({pointer.finger, position});
    } else if (pointer.phase == PointerPhase::Up) {
      touches.erase(touch);
    } else {
      touch->position = position;
    }
  }

  std::deque<Queued> _queue;
  std::optional<Gesture> _gesture;
  bool _blocked = false;
};

InputRouter& router() { return RunLocal<InputRouter>(); }

}  // namespace

void Ui::Feed(const InputEvent& event) {
  std::visit([](const auto& input) { router().Accept(input); }, event);
}

void Ui::CancelPointer() { router().Interrupt(); }

void Ui::SetInputBlocked(bool blocked) { router().SetBlocked(blocked); }

bool Input::KeyPressed(Key key) { return std::ranges::count(router().pressedKeys, key) > 0; }

Vec2 Input::pointerPosition() { return router().pointerPosition; }

const std::vector<Input::Touch>& Input::touches() { return router().touches; }
