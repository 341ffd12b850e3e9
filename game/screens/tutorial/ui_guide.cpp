#include "game/screens/tutorial/ui_guide.h"

#include "client/util/collections.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "game/battle/screen/ui_combat.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/guide_const.h"
#include "game/core/data/lookup.h"
#include "game/core/helpers/guide_helper.h"
#include "game/core/models/game_mgr.h"

namespace Assets::Interface {
namespace {

constexpr float kFrameMargin = 10;
constexpr Vec2 kHandLift{0, 50};
constexpr float kShrinkSeconds = 0.5F;
constexpr float kDimAroundFrame = 0.5F;
// With nothing framed, what the bubble talks about lies in the dark too.
constexpr float kDimForTalk = 0.25F;

GameConst::GuideMask MaskOf(int step) {
  const GameConst::GuideMask* mask = FindIn(GameConst::GuideMaskOffset, step);
  return mask ? *mask : GameConst::GuideMask{{0, 0}, {1, 1}};
}

// The shown screen that lies directly under `screen`.
const GameObject* ScreenUnder(const GameObject& screen) {
  const GameObject* under = nullptr;
  for (const Ref<GameObject>& layer : UIManager::Instance().Layers()) {
    for (const auto& other : layer->children()) {
      if (other.get() == &screen) return under;
      if (other->activeSelf()) under = other.get();
    }
  }
  return under;
}

}  // namespace

void UIGuide::ScriptGenerator() {
  Bind(m_imgMask, "m_imgMask");
  Bind(m_btnGuide, "m_btnGuide");
  Bind(m_goHand, "m_goHand");
  Bind(m_goTip, "m_goTip");
  Bind(m_textTip, "m_goTip/m_textTip");
  Bind(m_goPlant, "m_goTip/m_textTip/m_goPlant");
  Bind(m_goNext, "m_goTip/m_goNext");
  Bind(m_imgFrame, "m_imgFrame");
  Bind(m_goHand1, "m_goHand/m_goHand1");
  Bind(m_goHand2, "m_goHand/m_goHand2");
  Bind(_group, ".");
  m_btnGuide->onClick.AddListener(this, [this] { OnClickGuideBtn(); });
}

void UIGuide::OnShow() {
  const int start = GetArgs<int>(0);
  _callBack = mArgs.size() > 1 ? GetArgs<Action>(1) : nullptr;
  _currentGuide = nullptr;
  _guideList = GameDataMgr::GetListByCondition<GuideCfg>(
      [start, lesson = GuideHelper::GetGroup(start)](const GuideCfg& step) {
        return step.GuideGroup == lesson && step.id >= start;
      });
  ListExtensions::Sort(_guideList, &GuideCfg::id);
  // A press from just before could go on to drag the target out of sight.
  Ui::CancelPointer();
  StartRoutine(PlayLesson());
}

// A lesson without steps leaves the saved step as it is.
void UIGuide::OnClose() {
  _search.Cancel();
  if (_currentGuide) ModelOf<RoleModel>().GuideId = _currentGuide->id + 1;
  if (_callBack) std::exchange(_callBack, nullptr)();
}

Task<> UIGuide::PlayLesson() {
  // A screen cannot hide inside its own show step.
  if (_guideList.empty()) co_await NextFrame();
  for (const GuideCfg* step : _guideList) {
    BeginStep(*step);
    co_await Until([this] { return _guideOk; });
  }
  OnClickBackBtn();
}

void UIGuide::BeginStep(const GuideCfg& step) {
  Tweens::Kill(m_goHand);
  _search.Cancel();
  _guideOk = false;
  _currentGuide = &step;
  _targetObj = nullptr;
  m_imgMask->object().SetSize({0, 0});
  m_imgMask->color.a = step.GuideObj == 0 ? kDimForTalk : kDimAroundFrame;
  m_goNext->SetActive(step.GuideObj == 0);
  m_goPlant->SetActive(step.ShowPlant == 1);
  m_goHand->SetActive(step.Finger == 1);
  m_goTip->SetActive(step.ShowBubble == 1);
  SceneUtil::SetText(m_textTip, step.Describe);
  m_goTip->SetLocalPosition(Vec2(ValueAt(step.BubbleOffset, 0), ValueAt(step.BubbleOffset, 1)));
  PlayerAnimation("step", TweenPlayType::Restart);
  _search = FindTarget();
  StandAsideIfNeeded();
}

Task<> UIGuide::FindTarget() {
  const int step = _currentGuide->id;
  const GameConst::GuideTarget* target = FindIn(GameConst::GuideObjMap, step);
  if (!target) co_return;
  while (!UIManager::Instance().GetWindow(target->screen)) co_await NextFrame();
  if (const int* wait = FindIn(GameConst::GuideUIOpenWaitTime, step))
    co_await Delay(std::chrono::milliseconds(*wait));

  const Ref<UIPanelBase> screen = UIManager::Instance().GetWindow(target->screen);
  _targetObj = FindChildObject(Ref<Component>(screen), target->path);
  FollowTarget();
  const Ref<GameObject> frame = m_imgMask->gameObject();
  frame->SetLocalScale(MaskOf(step).scale * 2.0F);
  Tweens::Scale(frame, MaskOf(step).scale, kShrinkSeconds);
  if (GameConst::GuideCopyObj.contains(step)) co_await SetUpDragLesson(screen.As<UICombat>());
}

void UIGuide::Update(float /*deltaTime*/) {
  if (!_currentGuide) return;
  if (_targetObj) FollowTarget();
  StandAsideIfNeeded();
}

// Every frame, since the target's screen may still be sliding in, and the window may change its shape.
void UIGuide::FollowTarget() {
  const Vec2 target = object().ToLocal(_targetObj->worldPosition());
  m_imgMask->object().SetLocalPosition(target + MaskOf(_currentGuide->id).offset);
  m_imgMask->object().SetSize(_targetObj->size() + kFrameMargin);
  _handRest = target + kHandLift;
  if (_copyObj) {
    _copyObj->SetWorldPosition(_sourceCard->worldPosition());
  } else {
    m_goHand->SetLocalPosition(_handRest);
  }
}

// The player can get past a lesson before it opens, as by going from a result straight into the next battle.
// It then keeps out of sight and out of the way until its target's screen is in front again.
void UIGuide::StandAsideIfNeeded() {
  const GameConst::GuideTarget* target = FindIn(GameConst::GuideObjMap, _currentGuide->id);
  const Ref<UIPanelBase> screen = target ? UIManager::Instance().GetWindow(target->screen) : nullptr;
  const bool aside = screen && !_guideOk && ScreenUnder(object()) != &screen->object();
  _group->alpha = aside ? 0 : 1;
  _group->blocksRaycasts = !aside;
}

void UIGuide::OnClickGuideBtn() {
  if (_guideOk || _currentGuide->Close != 1) return;
  // A target that could not be found must not hold the player for ever.
  if (_currentGuide->GuideObj == 0 || (!_targetObj && _search.done())) {
    _guideOk = true;
  } else if (IsInFrame(Input::pointerPosition())) {
    _guideOk = true;
    _targetObj->GetComponent<Button>()->onClick.Invoke();
  }
}

// The frame's scale plays no part.
bool UIGuide::IsInFrame(Vec2 point) const {
  const GameObject& frame = m_imgMask->object();
  const Vec2 distance = glm::abs(object().ToLocal(point) - frame.localPosition());
  return distance.x < frame.size().x / 2 && distance.y < frame.size().y / 2;
}

}  // namespace Assets::Interface
