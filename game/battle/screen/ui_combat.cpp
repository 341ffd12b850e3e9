/*
 * Runs the life of the combat screen and joins its planting and fighting halves. ScriptGenerator
 * binds the scene nodes, OnStart begins loading the prefabs, and OnShow picks the level and enters
 * Prepare; the state machine then calls Prepare_Enter or Battle_Enter. Several popups get the
 * action from PauseFight, which lets the fight go on. OnClose empties the board, the model and the
 * fight, so that the next OnShow starts afresh.
 */
#include "game/battle/screen/ui_combat.h"

#include "engine/ui/scroll_view.h"
#include "game/battle/units/item_daifu.h"
#include "game/battle/units/item_plant.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/guide_helper.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/models/game_mgr.h"
#include "game/core/models/role_model.h"
#include "game/core/rules/equipment.h"

namespace Assets::Interface {
namespace {

constexpr int kPlantingLesson = 2;
constexpr int kHeroLessonStep = 16;

void ShowHomeScreens(bool show) {
  UIManager::Instance().ShowWindow<UITop>(show);
  UIManager::Instance().ShowWindow<UIHome>(show);
}

}  // namespace

void UICombat::ScriptGenerator() {
  BindBoard();
  BindControls();
  // The clicks attach to fields that the two Bind methods have filled, so binding comes first.
  AddButtonClick(m_btnClickLayer, &UICombat::OnClickClickLayerBtn);
  AddButtonClick(m_btnWind, &UICombat::OnClickWindBtn);
  AddButtonClick(m_btnAddSun, &UICombat::OnClickAddSunBtn);
  AddButtonClick(m_btnStart, &UICombat::OnClickStartBtn);
  AddButtonClick(m_btnPlantDraw, &UICombat::OnClickPlantDrawBtn);
  AddButtonClick(m_btnBack, &UICombat::OnClickBackBtn);
}

// The paths follow the scene's node tree, so a node renamed or moved there needs the same change
// here.
void UICombat::BindBoard() {
  Bind(m_btnClickLayer, "battle/node/m_btnClickLayer");
  Bind(m_goCombat, "battle/node/m_goCombat");
  Bind(m_gListPlantBox, "battle/node/m_goCombat/plantLayer/m_gListPlantBox");
  Bind(m_goBulletLayer, "battle/node/m_goCombat/bulletLayer/m_goBulletLayer");
  Bind(m_goZombieProcess, "battle/node/m_goZombieProcess");
  Bind(m_imgZombieProcess, "battle/node/m_goZombieProcess/m_imgZombieProcess");
  Bind(m_goFlag, "battle/node/m_goZombieProcess/m_goFlag");
  Bind(m_goZombieHead, "battle/node/m_goZombieProcess/m_goZombieHead");
  Bind(m_goGoldLayer, "battle/m_goGoldLayer");
  Bind(m_goDaifu, "battle/m_goDaifu");
}

void UICombat::BindControls() {
  Bind(m_gdListPlantChoose, "battle/m_gdListPlantChoose");
  Bind(m_goTipLeft, "battle/m_gdListPlantChoose/m_goTipLeft");
  Bind(m_goTipRight, "battle/m_gdListPlantChoose/m_goTipRight");
  Bind(m_goCellLock, "battle/someBtn/m_goCellLock");
  Bind(m_btnWind, "battle/someBtn/m_btnWind");
  Bind(m_goRecycle, "battle/someBtn/m_goRecycle");
  Bind(m_goPlantTip, "battle/someBtn/m_goPlantTip");
  Bind(m_textName, "battle/someBtn/m_goPlantTip/m_textName");
  Bind(m_textSill, "battle/someBtn/m_goPlantTip/New ScrollView/view/content/m_textSill");
  Bind(m_goSum, "m_goSum");
  Bind(m_goSunIcon, "m_goSum/m_goSunIcon");
  Bind(m_textSum, "m_goSum/m_textSum");
  Bind(m_btnAddSun, "m_goSum/m_btnAddSun");
  Bind(m_gdList, "zombieUI/m_gdList");
  Bind(m_btnStart, "zombieUI/m_btnStart");
  Bind(m_goTip, "upStar/m_goTip");
  Bind(m_gListCondition, "upStar/m_gListCondition");
  Bind(m_btnPlantDraw, "m_btnPlantDraw");
  Bind(m_btnBack, "m_btnBack");
  Bind(m_goMoney, "m_goMoney");
  Bind(m_goGold, "m_goMoney/m_goGold");
  Bind(m_textGoldNum, "m_goMoney/m_textGoldNum");
}

void UICombat::OnStart() {
  _model = &ModelOf<BattleModel>();
  // The prefabs arrive through the callbacks; until then _plantPrefab and _goldPrefab are not
  // filled, and OnAddSuperPlant and OnMonsterDead build from them.
  _assetLoader->LoadAssetAsync<GameObject>("prefab_item_plant",
                                           [this](auto prefab) { _plantPrefab = prefab; });
  _assetLoader->LoadAssetAsync<GameObject>("prefab_gold", [this](auto prefab) { _goldPrefab = prefab; });
  m_gdListPlantChoose->GetComponent<ScrollView>()->onValueChanged.AddListener(
      this, [this](Vec2) { OnPlantChooseScrollChange(); });
}

void UICombat::OnShow() {
  // A new machine for each show, so that the state in which the last one ended does not carry
  // over.
  _stateMachine = {};
  _stateMachine.Bind(BattleStatus::Prepare, [this] { Prepare_Enter(); });
  _stateMachine.Bind(BattleStatus::Battle, [this] { Battle_Enter(); });
  ShowHomeScreens(false);
  // Has to be set before ChangeState, because Prepare_Enter reads the level for the preview and
  // the star conditions.
  _conf = &GameDataMgr::Require<LevelCfg>(_model->LevelId);
  _stateMachine.ChangeState(BattleStatus::Prepare);

  AddShowProgressEvent(GameEventId::AddSuperPlant, {this, &UICombat::OnAddSuperPlant});
  AddShowProgressEvent(GameEventId::BattleSunChange, {this, &UICombat::OnBattleSunChange});
  AddShowProgressEvent(GameEventId::TornadoUse, {this, &UICombat::OnTornadoUse});
  AddShowProgressEvent(GameEventId::MonsterDead, {this, &UICombat::OnMonsterDead});
  AddShowProgressEvent(GameEventId::BattleWinOrLose, {this, &UICombat::OnBattleWinOrLose});
  AddShowProgressEvent(GameEventId::UpdateZombieProcess, {this, &UICombat::OnUpdateZombieProcess});
  SoundHelper::Play(SceneSoundType::BgmBattle);
  CheckGuide();
}

// Called from both OnShow and Battle_Enter, so the planting lesson can appear before a fight and
// at its start. The hero's lesson needs a running fight and an equipped weapon, since ShowDaifu
// brings no hero without one.
void UICombat::CheckGuide() {
  const int step = ModelOf<RoleModel>().GuideId;
  if (GuideHelper::GetGroup(step) == kPlantingLesson) UIManager::Instance().ShowWindow<UIGuide>(true, step);
  if (fighting() && step == kHeroLessonStep && GameHelper::IsEquipWeapon()) {
    UIManager::Instance().ShowWindow<UIGuide>(true, step, PauseFight());
  }
}

// Gives what a popup calls to let the fight go on. Outside a fight neither does anything.
Action UICombat::PauseFight() {
  // Before the first fight there is no _logic; the empty action spares callers a check of their
  // own.
  if (!_logic) return [] {};
  _logic->Pause();
  return _logic->Resumer();
}

void UICombat::OnClickPlantDrawBtn() {
  UIManager::Instance().ShowWindow<UIPlantDrawings>(true, PauseFight());
}

void UICombat::OnClickBackBtn() {
  if (fighting()) {
    // Going back during a fight counts as losing it; the base class's way back is for preparation.
    _logic->BattleLose();
  } else {
    UIPanelBase::OnClickBackBtn();
  }
}

void UICombat::OnClose() {
  // The code below uses fields that ScriptGenerator binds, so a screen that was not initialised
  // leaves here.
  if (!isInit) return;
  Clear();
  ShowHomeScreens(true);
  m_gdListPlantChoose->GetComponent<ScrollView>()->SetHorizontalNormalizedPosition(0);
  m_gdList->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0);
}

void UICombat::Clear() {
  m_goPlantTip->SetActive(false);
  m_goZombieProcess->SetActive(false);
  // A screen closed during preparation may have neither a _logic nor a hero.
  if (_logic) _logic->Clear();
  if (_itemDaifu) Destroy(_itemDaifu->gameObject());
  // Drops tokens unpaid, so OnBattleWinOrLose has to come first for their rewards to count.
  ClearTokens();
  for (const auto& [cell, plant] : _plantMap) Destroy(plant->gameObject());
  // Without this the entries would outlive their plants, and the cells would still count as taken
  // at the next show.
  _plantMap.clear();
  _model->Clear();
  for (const Ref<ItemPlantChoose>& card : Cards()) card->Reset();
  m_goTipLeft->SetActive(false);
  m_goTipRight->SetActive(false);
}

}  // namespace Assets::Interface
