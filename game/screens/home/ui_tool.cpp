/*
 * Reacts to events while it is shown: a tip request spawns a short-lived copy of a template, and
 * the opening of a full-screen window hides the other full-screen ones. Apart from the events,
 * Update polls F1 for a capture.
 */
#include "game/screens/home/ui_tool.h"

#include "engine/animation/tween.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/time.h"
#include "game/core/game_event_id.h"
#include "game/core/windows/panel_config.h"

namespace Assets::Interface {
namespace {

constexpr auto kTipLife = 1500ms;
constexpr float kSwollenScale = 1.4F;
constexpr float kPopSeconds = 0.2F;
constexpr float kSettleDelay = 0.1F;

}  // namespace

void UITool::ScriptGenerator() {
  Bind(m_goTip, "m_goTip");
  Bind(m_goClick, "m_goClick");
  Bind(m_goMask, "m_goMask");
}

void UITool::OnShow() {
  AddShowProgressEvent(GameEventId::ShowTip, {this, &UITool::OnShowTip});
  AddShowProgressEvent(UIManager::kShowWindowEvent, {this, &UITool::OnShowWindow});
  AddShowProgressEvent(GameEventId::ShowMask, {this, &UITool::OnShowMask});
}

void UITool::Update(float /*deltaTime*/) {
  if (Input::KeyPressed(Key::F1))
    ScreenCapture::Request(Format("{0}/{1}.png", ScreenCapture::folder(), static_cast<float>(Time::now())));
}

void UITool::OnShowWindow(TypeHandle type, bool shown) {
  // Reports of hiding stop here, so the hides below cannot set off a further round.
  if (!shown || !PanelConfig::IsFullScreen(type)) return;
  UIManager& windows = UIManager::Instance();
  for (const TypeHandle other : PanelConfig::FullScreenPanel) {
    if (other != type && windows.IsWindowShow(other)) windows.ShowWindow(other, false);
  }
}

// Tips overlap freely.
Task<> UITool::ShowTip(std::string message) {
  const Ref<GameObject> tip = SceneUtil::CreateGameObject(m_goTip, gameObject());
  // The text goes in before the rebuild, so that the size fits this message and not the
  // template's.
  SceneUtil::SetChildText(tip, "text", message);
  ForceRebuildContentSize(tip);
  Tweens::Scale(tip, kSwollenScale, kPopSeconds);
  // Settling starts 0.1 s in and ends at 0.3 s, well before the 1.5 s life runs out.
  Tweens::Scale(tip, 1, kPopSeconds).SetDelay(kSettleDelay);
  co_await Delay(kTipLife);
  Destroy(tip);
}

}  // namespace Assets::Interface
