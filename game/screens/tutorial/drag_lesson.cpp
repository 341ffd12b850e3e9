/*
 * Teaches a drag by letting the player drag a copy of a card that lies in this overlay. FindTarget
 * awaits SetUpDragLesson once the target is found; that makes the copy, sets the hand to mime the
 * move and hooks the copy's drag. A drop on the lesson's cell then goes through BattleCtrl and
 * UICombat and sets _guideOk, which lets PlayLesson go on. A drop elsewhere returns early and
 * leaves the step open for another try.
 */
#include "engine/animation/tween.h"
#include "game/battle/screen/ui_combat.h"
#include "game/battle/units/item_plant.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/guide_const.h"
#include "game/core/controllers/battle_ctrl.h"
#include "game/core/data/lookup.h"
#include "game/core/rules/game_helper.h"
#include "game/screens/tutorial/ui_guide.h"
#include "game/widgets/drop_index.h"
#include "game/widgets/rows/item_plant_choose.h"
#include "game/widgets/ui_item_drag.h"

namespace Assets::Interface {
namespace {

// Above the tap button, below the hand and the bubble.
constexpr int kCopySiblingIndex = 3;
constexpr float kMimeSeconds = 1.5F;
constexpr float kSettleSeconds = 0.2F;

struct Lesson {
  int plantId;
  int cell;
  bool merges;

  const HeroCfg& plant() const { return GameDataMgr::Require<HeroCfg>(plantId); }
};

// Every step but 3 and 7 falls to the merge in cell 0, so a new drag step with another plant or
// cell needs its own case.
Lesson LessonOf(const GuideCfg& step) {
  constexpr int kRadish = 110001;
  constexpr int kPotato = 110002;
  switch (step.id) {
    case 3: return {.plantId = kRadish, .cell = 0, .merges = false};
    case 7: return {.plantId = kPotato, .cell = 4, .merges = false};
    default: return {.plantId = kRadish, .cell = 0, .merges = true};
  }
}

}  // namespace

Task<> UIGuide::SetUpDragLesson(Ref<UICombat> combat) {
  const int step = _currentGuide->id;
  if (const int* wait = FindIn(GameConst::GuideWaitTime, step))
    co_await Delay(std::chrono::milliseconds(*wait));
  _sourceCard = combat->gameObject()->Child(GameConst::GuideCopyObj.at(step));
  // Nothing but the drop could end this step.
  if (const auto source = ItemPlantChoose::DragSourceOf(_sourceCard); !source->enabled() || !source->drag) {
    _guideOk = true;
    co_return;
  }

  _copyObj = SceneUtil::CreateGameObject(_sourceCard, gameObject());
  _copyObj->SetWorldPosition(_sourceCard->worldPosition());
  _copyObj->SetSiblingIndex(kCopySiblingIndex);
  // Tied to m_goHand, so the Kill in BeginStep ends this endless loop.
  Tweens::Value(m_goHand, 0, 1, kMimeSeconds, std::bind_front(&UIGuide::MimeDrag, this)).SetLoops(-1);

  const Ref<UIItemDrag> drag = ItemPlantChoose::DragSourceOf(_copyObj);
  drag->BeginDragDelegate = [this, combat](Vec2, const PointerEvent&) { OnCopyDragBegin(combat); };
  drag->EndDragDelegate = [this, combat](Vec2 position, const PointerEvent&) {
    OnCopyDragEnd(combat, position);
  };
}

void UIGuide::MimeDrag(float progress) {
  // The tween runs on after the drop has destroyed the copy, until the next step begins.
  if (!_copyObj) return;
  // Keeps the hand as high over the card as over the target. With the target at (100, 100) it
  // rests at (100, 150); from a copy at (-200, -300) it starts at (-200, -250) and is at (-50,
  // -50) when progress is 0.5.
  const Vec2 lift = _handRest - object().ToLocal(_targetObj->worldPosition());
  m_goHand->SetLocalPosition(glm::mix(_copyObj->localPosition() + lift, _handRest, progress));
}

void UIGuide::OnCopyDragBegin(Ref<UICombat> combat) const {
  const HeroCfg& plant = LessonOf(*_currentGuide).plant();
  combat->OnPlantChooseClick(plant);
  const Ref<GameObject> proxy = ItemPlantChoose::DragSourceOf(_copyObj)->ProxyGameObject();
  proxy->GetComponent<ItemPlant>()->Refresh(plant, GameHelper::GetPlantLevel(plant.id));
}

void UIGuide::OnCopyDragEnd(Ref<UICombat> combat, Vec2 position) {
  const Lesson lesson = LessonOf(*_currentGuide);
  if (GameHelper::GetPlantDropIndex(position, combat->GetListPlantBox()) != lesson.cell) return;

  BattleCtrl::Instance().RequestAddUsePlant(lesson.plant());
  if (lesson.merges) {
    combat->DoMergePlant2Box(_copyObj, lesson.cell);
  } else {
    const Ref<UIItemDrag> drag = ItemPlantChoose::DragSourceOf(_copyObj);
    // The proxy stays on in the box, so the drag must not destroy it.
    drag->DestroyCopy = false;
    drag->ProxyGameObject()->SetParent(combat->GetListPlantBox()->At(lesson.cell));
    Tweens::LocalMove(drag->ProxyGameObject(), {0, 0}, kSettleSeconds);
    combat->DoAddPlant2Box(_copyObj, lesson.cell);
  }
  _sourceCard->GetComponent<ItemPlantChoose>()->UpdatePlantCount();
  _guideOk = true;
  // Last, as the box calls above still use the copy. The member is cleared before the destruction,
  // so that FollowTarget and MimeDrag leave the copy alone.
  Destroy(std::exchange(_copyObj, nullptr));
}

}  // namespace Assets::Interface
