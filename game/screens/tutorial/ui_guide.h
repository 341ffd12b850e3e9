// The tutorial. Each showing plays one lesson: for each step it shows a bubble, frames a control of another
// screen, and waits until the player has done what the step asks.
//
// Arguments: the first step's id, and optionally an action to run when the lesson is over.
#pragma once

#include <vector>

#include "client/windows/ui_panel_base.h"
#include "game/core/config/presentation_rows.h"
#include "game/core/screens.h"

class CanvasGroup;
class UIItemDrag;
struct HeroCfg;

namespace Assets::Interface {

class UIGuide : public UIPanelBase {
 public:
  // Null before the first step.
  const GuideCfg* currentGuide() const { return _currentGuide; }

  void Update(float deltaTime) override;

 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override;
  void OnRemove() override {}

 private:
  // ui_guide.cpp: the steps and their targets.
  Task<> PlayLesson();
  void BeginStep(const GuideCfg& step);
  Task<> FindTarget();
  void FollowTarget();
  void StandAsideIfNeeded();
  void OnClickGuideBtn();
  bool IsInFrame(Vec2 point) const;

  // drag_lesson.cpp: the steps in which a card is dragged to a cell.
  Task<> SetUpDragLesson(Ref<UICombat> combat);
  void MimeDrag(float progress);
  void OnCopyDragBegin(Ref<UICombat> combat) const;
  void OnCopyDragEnd(Ref<UICombat> combat, Vec2 position);

  Ref<Image> m_imgMask;
  Ref<Button> m_btnGuide;
  Ref<GameObject> m_goHand;
  Ref<GameObject> m_goTip;
  Ref<Text> m_textTip;
  Ref<GameObject> m_goPlant;
  Ref<GameObject> m_goNext;  // Says that a tap anywhere goes on.
  Ref<Image> m_imgFrame;
  Ref<GameObject> m_goHand1;
  Ref<GameObject> m_goHand2;
  Ref<CanvasGroup> _group;

  std::vector<const GuideCfg*> _guideList;
  const GuideCfg* _currentGuide = nullptr;
  bool _guideOk = false;
  Task<> _search;
  Ref<GameObject> _targetObj;
  Vec2 _handRest{0};  // Over the target, in the tutorial's own space.
  Ref<GameObject> _sourceCard;
  Ref<GameObject> _copyObj;
  Action _callBack;
};

}  // namespace Assets::Interface
