/*
 * Turns the engine's start, enable, disable and destroy steps into the hooks a screen overrides,
 * and ties resources to them. Until Started has set isInit, Enabled does nothing, so Started
 * itself runs the first show step. Listeners sit in two maps: one is emptied on hiding, the other
 * on destruction. Buttons and drags are bound by clearing the old listeners first.
 */
#include "client/windows/ui_panel_base.h"

#include <algorithm>

#include "client/audio/audio_mgr.h"
#include "client/util/debug_util.h"
#include "client/widgets/pop_effect.h"
#include "engine/assets/audio_source.h"
#include "engine/scene/time.h"
#include "engine/ui/tween_animation.h"

namespace {

// A click is an effect like any other, so it keeps to the player's switch.
void PlayClick(const Button& button) {
  const Ref<AudioSource> sound = button.GetComponent<AudioSource>();
  if (sound && (!AudioMgr::IsValid() || AudioMgr::Instance().EnableSoundAudio())) sound->Play();
}

}  // namespace

void UIPanelBase::Started() {
  _assetLoader = std::make_unique<AssetLoader>(object().name());
  ScriptGenerator();
  OnStart();
  isInit = true;
  // An enable step that came before isInit was set has returned at once, so the first show step is
  // made up for here.
  if (live()) Enabled();
}

void UIPanelBase::Enabled() {
  if (!isInit) return;
  ParseArgs();
  RegisterHotPoint();
  OnShow();
  PlayerAnimation("begin", TweenPlayType::Restart);
  // The callback is passed empty, so an override must test it before calling it.
  ShowOpenTween({});
}

void UIPanelBase::Disabled() {
  StopListening(mShowEventList);
  _hotList.UnRegisterAll();
  closedTime = Time::real();
  StopAllRoutines();
  // isInit is not tested here. When the screen is hidden before its start, OnClose finds
  // _assetLoader null and ScriptGenerator not yet run.
  OnClose();
}

void UIPanelBase::Destroyed() {
  StopListening(mStartEventList);
  // Released before OnRemove, which therefore cannot use the loader.
  _assetLoader.reset();
  OnRemove();
}

void UIPanelBase::SetActive(bool active) {
  // The object is already active, so the show step is called by hand. Disabled has not run in
  // between, so the show listeners are still registered.
  if (active && object().activeSelf()) {
    Guarded([this] { Enabled(); });
  } else {
    object().SetActive(active);
  }
}

void UIPanelBase::OnClickBackBtn() { UIManager::Instance().ShowWindow(GetType(), false); }

void UIPanelBase::Listen(Listeners& listeners, int eventType, const EventHandler& handler) {
  // The map decides whether GameEvent hears of the handler, so the two stay in step and
  // StopListening can remove exactly what was added.
  if (listeners.emplace(eventType, handler).second) {
    GameEvent::AddEventListener(eventType, handler);
  } else {
    DebugUtil::LogWarning(
        Format("the class {0} exists the event = {1} progressFun", GetType().name(), eventType));
  }
}

void UIPanelBase::StopListening(Listeners& listeners) {
  for (const auto& [eventType, handler] : std::exchange(listeners, {})) {
    GameEvent::RemoveEventListener(eventType, handler);
  }
}

void UIPanelBase::BindButton(Ref<Button> button, bool withSound, Action action) {
  button->onClick.RemoveAllListeners();
  if (withSound) button->onClick.AddListener(this, [button] { PlayClick(*button); });
  button->onClick.AddListener(this, std::move(action));
}

void UIPanelBase::AddBeginDrag(Ref<GameObject> o, OnDragEvent::Listener handler) {
  BindDrag(o->GetComponent<DragHandler>()->onBeginDrag, std::move(handler));
}

void UIPanelBase::AddOnDrag(Ref<GameObject> o, OnDragEvent::Listener handler) {
  BindDrag(o->GetComponent<DragHandler>()->onDrag, std::move(handler));
}

void UIPanelBase::AddOnDragEnd(Ref<GameObject> o, OnDragEvent::Listener handler) {
  BindDrag(o->GetComponent<DragHandler>()->onEndDrag, std::move(handler));
}

void UIPanelBase::BindDrag(OnDragEvent& event, OnDragEvent::Listener handler) {
  event.RemoveAllListeners();
  event.AddListener(this, std::move(handler));
}

UIPanelBase::Animations UIPanelBase::GetAnimation(Ref<GameObject> go, std::string_view animationId) {
  Animations animations = go->GetComponentsInChildren<TweenAnimation>();
  std::erase_if(animations,
                [&](const Ref<TweenAnimation>& animation) { return animation->id() != animationId; });
  return animations;
}

UIPanelBase::Animations UIPanelBase::PlayerAnimation(std::string_view animationId, TweenPlayType type) const {
  return PlayerAnimation(gameObject(), animationId, type);
}

UIPanelBase::Animations UIPanelBase::PlayerAnimation(Ref<GameObject> o, std::string_view animationId,
                                                     TweenPlayType type) {
  Animations animations = GetAnimation(o, animationId);
  for (const Ref<TweenAnimation>& animation : animations) {
    switch (type) {
      case TweenPlayType::Restart: animation->Restart(); break;
      case TweenPlayType::Forward: animation->PlayForward(); break;
      case TweenPlayType::Backward: animation->PlayBackward(); break;
    }
  }
  return animations;
}

void UIPanelBase::PauseAnimation(Ref<GameObject> o, std::string_view animationId) {
  for (const Ref<TweenAnimation>& animation : GetAnimation(o, animationId)) animation->Pause();
}

Task<> UIPanelBase::DoCloseAnimations() {
  const Animations ending = PlayerAnimation("end", TweenPlayType::Restart);
  const auto complete = [](const Ref<TweenAnimation>& animation) {
    // An empty reference counts as complete, so a tween that is gone cannot hold up the wait. With
    // no "end" tweens, all_of is true at once and the screen hides without waiting a frame.
    return !animation || animation->complete();
  };
  while (!std::ranges::all_of(ending, complete)) co_await NextFrame();
  OnClickBackBtn();
}

void UIPanelBase::OnCloseComplete() {
  closing = false;
  // Hides the object directly, whereas OnClickBackBtn goes through UIManager.
  object().SetActive(false);
}

void UIPanelBase::CommonMoveEffect(bool /*soundCtrl*/, Action callback) const {
  Pop(gameObject(), std::move(callback));
}

void UIPanelBase::CommonMoveEffect(Ref<GameObject> go, bool /*soundCtrl*/, Action callback) {
  Pop(go, std::move(callback));
}
