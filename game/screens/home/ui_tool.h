// The overlay, shown for the whole run: it floats tips, keeps one full screen shown at a time, and saves a
// picture of the screen on F1.
#pragma once

#include <string>

#include "client/windows/ui_panel_base.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class UITool : public UIPanelBase {
 public:
  void Update(float deltaTime) override;

 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  void OnShowTip(const std::string& message) { ShowTip(message); }
  void OnShowWindow(TypeHandle type, bool shown);
  void OnShowMask(bool /*show*/) {}
  Task<> ShowTip(std::string message);

  Ref<GameObject> m_goTip;
  Ref<GameObject> m_goClick;
  Ref<GameObject> m_goMask;
};

}  // namespace Assets::Interface
