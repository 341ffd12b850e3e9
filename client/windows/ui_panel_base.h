// Base of every screen. It turns the engine's steps into a fixed order:
//
//   once        ScriptGenerator, OnStart
//   each show   ParseArgs, RegisterHotPoint, OnShow, the "begin" animations, ShowOpenTween
//   each hide   OnClose (which may come before the start)
//   at the end  OnRemove
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/assets/asset_loader.h"
#include "client/events/game_event.h"
#include "client/util/arguments.h"
#include "client/widgets/drag_handler.h"
#include "client/widgets/view.h"
#include "client/windows/hot_point_list.h"
#include "client/windows/ui_manager.h"

class TweenAnimation;

enum class TweenPlayType { Restart = 1, Forward = 2, Backward = 3 };

class UIPanelBase : public View {
 public:
  using Animations = std::vector<Ref<TweenAnimation>>;

  // For the window manager. Showing a screen that is shown runs its show step again.
  void SetActive(bool active);
  void Init() {}
  void SetArgs(Arguments args) { mArgs = std::move(args); }

  // Fails on a wrong index or type.
  template <class T>
  T GetArgs(int index) const {
    return mArgs.Get<T>(index);
  }
  // 0, false or empty when this opening did not pass it.
  template <class T>
  T GetOptionalArgs(int index) const {
    return index < mArgs.size() ? GetArgs<T>(index) : T{};
  }

  // Both hide this screen.
  void OnClickBackBtn();
  void OnClickMaskBtn() { OnClickBackBtn(); }

  // Of the last show or hide request.
  Arguments mArgs;
  bool isInit = false;
  bool closing = false;
  bool FullScreen = false;
  // The window manager may destroy the screen once it has been hidden for mAutoTime seconds.
  bool autoDestory = true;
  float mAutoTime = 10;
  double closedTime = 0;

 protected:
  virtual void OnStart() = 0;
  virtual void OnShow() = 0;
  virtual void OnClose() = 0;
  virtual void OnRemove() = 0;
  // Binds the widget fields and the buttons.
  virtual void ScriptGenerator() {}
  virtual void ParseArgs() {}
  virtual void RegisterHotPoint() {}
  virtual void ShowOpenTween(const Action& /*callBack*/) {}

  // Listens until the screen is destroyed, or until it is next hidden. Each takes one handler for an event.
  void AddStartProgressEvent(int eventType, const EventHandler& handler) {
    Listen(mStartEventList, eventType, handler);
  }
  void AddShowProgressEvent(int eventType, const EventHandler& handler) {
    Listen(mShowEventList, eventType, handler);
  }

  // Until the screen is next hidden. `hotType` is a HotType or its number.
  template <class Kind>
  void RegisterOneHotPoint(Ref<GameObject> hotObj, Kind hotType, int param) {
    _hotList.Register(hotObj, GetType(), static_cast<int>(hotType), param);
  }

  // Replaces the action of a button, given as such or as its object. `action` is a method of this screen or
  // any function, and is called with `values`. The button's own sound comes first, except with three values.
  template <class Target, class Function, class... Values>
  void AddButtonClick(Ref<Target> button, Function action, Values... values) {
    BindButton(ButtonOf(button), sizeof...(Values) < 3,
               std::bind_front(OnSelf(std::move(action)), std::move(values)...));
  }

  // Each replaces the listeners of the object's DragHandler.
  void AddBeginDrag(Ref<GameObject> o, OnDragEvent::Listener handler);
  void AddOnDrag(Ref<GameObject> o, OnDragEvent::Listener handler);
  void AddOnDragEnd(Ref<GameObject> o, OnDragEvent::Listener handler);

  // The template's tweens of one id, on an object and its active descendants.
  Animations PlayerAnimation(std::string_view animationId, TweenPlayType type) const;
  static Animations PlayerAnimation(Ref<GameObject> o, std::string_view animationId, TweenPlayType type);
  Animations GetAnimation(std::string_view animationId) const {
    return GetAnimation(gameObject(), animationId);
  }
  static Animations GetAnimation(Ref<GameObject> go, std::string_view animationId);
  static void PauseAnimation(Ref<GameObject> o, std::string_view animationId);
  // Plays the "end" animations through, then hides the screen.
  Task<> DoCloseAnimations();
  void OnCloseComplete();

  void CommonMoveEffect(bool soundCtrl, Action callback) const;
  static void CommonMoveEffect(Ref<GameObject> go, bool soundCtrl, Action callback);

  void Started() final;
  void Enabled() final;
  void Disabled() final;
  void Destroyed() final;

  // From the start step on.
  std::unique_ptr<AssetLoader> _assetLoader;

 private:
  using Listeners = std::map<int, EventHandler>;

  template <class Function>
  static Function OnSelf(Function function) {
    return function;
  }
  template <class Method, class Screen>
  auto OnSelf(Method Screen::*method) {
    return std::bind_front(method, static_cast<Screen*>(this));
  }

  static Ref<Button> ButtonOf(Ref<Button> button) { return button; }
  static Ref<Button> ButtonOf(Ref<GameObject> object) { return object->GetComponent<Button>(); }
  void BindButton(Ref<Button> button, bool withSound, Action action);
  void BindDrag(OnDragEvent& event, OnDragEvent::Listener handler);
  void Listen(Listeners& listeners, int eventType, const EventHandler& handler);
  static void StopListening(Listeners& listeners);

  HotPointList _hotList;
  Listeners mStartEventList;
  Listeners mShowEventList;
};
