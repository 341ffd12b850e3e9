/*
 * Handles drags on the planting board, both of cards onto cells and of plants between cells.
 * _plantMap, from cell to plant, decides a drop: a free cell takes the plant, and an occupied one
 * merges if MergeResult gives a hero id. Failing that, a card is refused, while two placed plants
 * swap. The map and the scene have to change together, and a card is paid for only when its drop
 * is accepted.
 */
#include "engine/animation/tween.h"
#include "game/battle/screen/ui_combat.h"
#include "game/battle/units/item_plant.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/controllers/battle_ctrl.h"
#include "game/core/helpers/containers.h"
#include "game/core/rules/game_helper.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/drop_index.h"

namespace Assets::Interface {
namespace {

constexpr int kNoCell = -1;
constexpr int kSuperPlantCell = 0;
constexpr float kSettleSeconds = 0.2F;

Ref<ItemPlant> PlantDraggedFrom(Ref<GameObject> card) {
  return ItemPlantChoose::DragSourceOf(card)->ProxyGameObject()->GetComponent<ItemPlant>();
}

void PayFor(Ref<ItemPlantChoose> card) {
  BattleCtrl::Instance().RequestAddUsePlant(*card->Conf);
  card->UpdatePlantCount();
}

}  // namespace

void UICombat::OnDragCardBegin(Ref<ItemPlantChoose> card) {
  const HeroCfg& conf = *card->Conf;
  OnPlantChooseClick(conf);
  // An affordable card fills its dragged plant; without enough sun, and outside a fight, the sun
  // window opens instead.
  if (_model->RemainSun >= conf.SummonCost) {
    PlantDraggedFrom(card->gameObject())->Refresh(conf, GameHelper::GetPlantLevel(conf.id));
  } else if (!fighting()) {
    OnClickAddSunBtn();
  }
}

void UICombat::OnDragCardEnd(Ref<ItemPlantChoose> card, Vec2 position) {
  const int cell = GameHelper::GetPlantChooseDropIndex(m_gListPlantBox, position);
  // A release off the board, or after the fight has begun, plants nothing and costs nothing.
  if (cell == kNoCell || fighting()) return;
  const Ref<GameObject> go = card->gameObject();
  const Ref<ItemPlant> plant = PlantDraggedFrom(go);
  if (!_plantMap.contains(cell)) {
    // The dragged copy becomes the plant itself, so the end of the drag must not destroy it.
    ItemPlantChoose::DragSourceOf(go)->DestroyCopy = false;
    MoveToCell(plant->gameObject(), cell);
    PayFor(card);
    DoAddPlant2Box(go, cell);
  } else if (MergeResult(plant, cell) != 0) {
    PayFor(card);
    DoMergePlant2Box(go, cell);
  } else {
    GameHelper::ShowTipMessage(StringConstant::Get(LangKey::PlantCantMerge));
  }
}

void UICombat::DoAddPlant2Box(Ref<GameObject> go, int dropIndex) {
  const Ref<ItemPlant> plant = PlantDraggedFrom(go);
  AddPlant(plant, dropIndex);
  UpdateAllComposeInfoByPlant(plant);
}

void UICombat::DoMergePlant2Box(Ref<GameObject> go, int dropIndex) {
  const int target = MergeResult(PlantDraggedFrom(go), dropIndex);
  if (target == 0) return;
  MergeInCell(dropIndex, target);
  UpdateAllComposeInfoByPlant(_plantMap.at(dropIndex));
}

// The super plant skips both the cost and the merge check, and goes to cell 0 even if that is
// taken.
void UICombat::OnAddSuperPlant() {
  const Ref<GameObject> go = SceneUtil::CreateGameObject(_plantPrefab, m_gListPlantBox->At(kSuperPlantCell));
  const Ref<ItemPlant> plant = go->GetComponent<ItemPlant>();
  plant->Refresh(GameDataMgr::Require<HeroCfg>(GameHelper::GetCurrentSuperPlant()), GameConst::PlantMaxLevel);
  AddPlant(plant, kSuperPlantCell);
}

// It takes the place of whatever grew there.
void UICombat::AddPlant(Ref<ItemPlant> plant, int cell) {
  // For a free cell, _plantMap[cell] first makes an empty entry, so `replaced` is null and nothing
  // is destroyed.
  if (const Ref<ItemPlant> replaced = std::exchange(_plantMap[cell], plant)) Destroy(replaced->gameObject());
  AddDragEventOfPlant(plant->gameObject());
  AddButtonClick(plant->gameObject(), &UICombat::OnSelectItemPlantClick, plant);
}

void UICombat::MoveToCell(Ref<GameObject> plant, int cell) {
  // The tween ends at zero in the parent's space, so the new parent has to be set first.
  plant->SetParent(m_gListPlantBox->At(cell));
  Tweens::LocalMove(plant, Vec2(0), kSettleSeconds);
}

// 0 when the two do not merge, or the cell is free.
int UICombat::MergeResult(Ref<ItemPlant> dropped, int cell) const {
  const Ref<ItemPlant> planted = ValueOf(_plantMap, cell);
  return planted ? GameHelper::GetComposeTarget(dropped->GetHeroId(), planted->GetHeroId()) : 0;
}

void UICombat::MergeInCell(int cell, int targetId) {
  // Needs an occupied cell. The plant there stays the same object and changes its hero; the caller
  // deals with the dropped one.
  _plantMap.at(cell)->Change2TargetHero(targetId);
  UpdateSelectTipsPlantChoose(GameDataMgr::Require<HeroCfg>(targetId));
}

void UICombat::AddDragEventOfPlant(Ref<GameObject> go) {
  const Ref<ItemPlant> plant = go->GetComponent<ItemPlant>();
  DragHandler::Get(go);
  AddBeginDrag(go, [this, plant](Vec2, const PointerEvent&) { OnDragPlantBegin(plant); });
  AddOnDragEnd(go, [this, plant](Vec2, const PointerEvent& event) { OnDragPlantEnd(plant, event.position); });
  AddOnDrag(go, [this](Vec2, const PointerEvent&) { OnDragPlant(); });
}

void UICombat::OnDragPlantBegin(Ref<ItemPlant> plant) {
  plant->GetComponent<Button>()->SetEnabled(false);
  // So that the plant passes in front of its neighbours.
  plant->object().parent()->SetAsLastSibling();
  OnSelectItemPlantClick(plant);
}

void UICombat::OnDragPlantEnd(Ref<ItemPlant> plant, Vec2 position) {
  const int own = GetPlantIndex(plant);
  const int cell = GameHelper::GetPlantDropIndex(position, m_gListPlantBox);
  // Undoes the SetAsLastSibling from the start of the drag, so that the cell is back in its place
  // in the board's order before DropPlant looks cells up.
  m_gListPlantBox->At(own)->SetSiblingIndex(own);
  DropPlant(plant, own, cell == kNoCell ? own : cell);
  plant->GetComponent<Button>()->SetEnabled(true);
}

void UICombat::DropPlant(Ref<ItemPlant> plant, int own, int cell) {
  if (cell == own || !_plantMap.contains(cell)) {
    // The erase comes before the insert: when `cell` equals `own`, the reverse order would take
    // the plant out of the map.
    _plantMap.erase(own);
    _plantMap[cell] = plant;
    MoveToCell(plant->gameObject(), cell);
  } else if (const int target = MergeResult(plant, cell); target != 0) {
    // The dragged plant is used up: dropping 3 onto 5 frees cell 3 and leaves the merged hero in
    // 5.
    Destroy(plant->gameObject());
    _plantMap.erase(own);
    MergeInCell(cell, target);
    UpdateAllComposeInfoByPlant(_plantMap.at(cell));
  } else {
    SwitchPlantBoxPosition(own, cell);
  }
}

void UICombat::SwitchPlantBoxPosition(int first, int second) {
  // The entries swap first, so that the loop finds each plant under its new cell and slides it
  // there.
  MiscHelper::SwitchPosition(_plantMap, first, second);
  for (const int cell : {first, second}) MoveToCell(_plantMap.at(cell)->gameObject(), cell);
}

int UICombat::GetPlantIndex(Ref<ItemPlant> plant) const {
  for (const auto& [cell, placed] : _plantMap) {
    if (placed == plant) return cell;
  }
  return kNoCell;
}

}  // namespace Assets::Interface
