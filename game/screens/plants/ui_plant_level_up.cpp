/*
 * Draws the chosen plant's price, figures and skeleton, and asks PlantCtrl for the next level.
 * PlantPicker calls UpdateSelectHero on each choice, which redraws the panel. A click on the level
 * button only sends the request; the panel changes when PlantUpSuccess arrives, which refreshes
 * the captions, redraws the plant and opens UIUpgrade. A level of 0 means a locked plant, and
 * unlocking takes the same road as a later rise.
 */
#include "game/screens/plants/ui_plant_level_up.h"

#include "engine/ui/scroll_view.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/controllers/plant_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/rules/game_helper.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/plant_look.h"
#include "game/widgets/rows/item_res_num.h"
#include "game/widgets/rows/item_show_plant.h"

namespace Assets::Interface {

void UIPlantLevelUP::ScriptGenerator() {
  // Paths follow the node names of the template, so a node renamed or moved there has to be
  // changed here too.
  Bind(m_btnCatalog, "show/m_btnCatalog");
  Bind(m_skeletonHero, "show/showPlant/m_skeletonHero");
  Bind(m_imgFrame, "show/showPlant/m_imgFrame");
  Bind(m_textPlantName, "show/centerLabel/m_textPlantName");
  Bind(m_textCost, "show/centerLabel/summonCost/zw_zd_dk3/m_textCost");
  Bind(m_gdListAttr, "show/centerLabel/propertyLabel/m_gdListAttr");
  Bind(m_textType, "show/centerLabel/propertyLabel/m_gdListAttr/item/m_textType");
  Bind(m_textAtack, "show/centerLabel/propertyLabel/m_gdListAttr/item (1)/m_textAtack");
  Bind(m_textAtackSpeed, "show/centerLabel/propertyLabel/m_gdListAttr/item (2)/m_textAtackSpeed");
  Bind(m_textLife, "show/centerLabel/propertyLabel/m_gdListAttr/item (3)/m_textLife");
  Bind(m_goSkill, "show/centerLabel/propertyLabel/m_goSkill");
  Bind(m_textSill, "show/centerLabel/propertyLabel/m_goSkill/view/content/m_textSill");
  Bind(m_gdListConsume, "show/centerLabel/down/m_gdListConsume");
  Bind(m_btnMaxLevel, "show/centerLabel/down/m_btnMaxLevel");
  Bind(m_btnLevelUp, "show/centerLabel/down/m_btnLevelUp");
  Bind(m_goUpRed, "show/centerLabel/down/m_btnLevelUp/m_goUpRed");
  Bind(m_gdListPlant, "m_gdListPlant");
  Bind(m_btnBack, "m_btnBack");

  AddButtonClick(m_btnCatalog, &UIPlantLevelUP::OnClickCatalogBtn);
  AddButtonClick(m_btnMaxLevel, &UIPlantLevelUP::OnClickMaxLevelBtn);
  AddButtonClick(m_btnLevelUp, &UIPlantLevelUP::OnClickLevelUpBtn);
  AddButtonClick(m_btnBack, &UIPlantLevelUP::OnClickBackBtn);
}

void UIPlantLevelUP::OnShow() {
  UpdateShowPlantList(m_gdListPlant, ItemShowPlant::kLevelUpMode);
  GameEvent::AddEventListener(GameEventId::PlantUpSuccess, {this, &UIPlantLevelUP::OnPlantUpSuccess});
}

void UIPlantLevelUP::OnClose() {
  if (m_gdListPlant) m_gdListPlant->Clear();
}

void UIPlantLevelUP::UpdateSelectHero() {
  const int level = GameHelper::GetPlantLevel(_selectHero->id);
  // A locked plant shows what unlocking it gives.
  const int shownLevel = std::max(level, 1);
  // Takes the real level, since a locked plant must still be offered its unlock. At level 0 the
  // price is that of unlocking, beside the figures of level 1.
  UpdatePrice(level);
  SceneUtil::SetText(m_textPlantName,
                     PlantLook::ColouredName(*_selectHero) + " " + PlantLook::Level(shownLevel));
  SceneUtil::SetText(m_textCost, _selectHero->SummonCost);
  PlantLook::ShowWreath(*_assetLoader, m_imgFrame, *_selectHero);
  SceneUtil::SetText(m_textType, PlantLook::Race(*_selectHero));
  if (const HeroLevel* row = GameDataMgr::GetHeroLevel(_selectHero->id, shownLevel)) UpdateAttributes(*row);
  LoadSkeleton();
}

void UIPlantLevelUP::UpdatePrice(int level) {
  // Exactly one of the two buttons shows. If the maximum were 10, level 9 would still show the
  // price and the level button, and level 10 only the other button.
  const bool canGrow = level < GameConst::PlantMaxLevel;
  m_btnLevelUp->object().SetActive(canGrow);
  m_gdListConsume->object().SetActive(canGrow);
  m_btnMaxLevel->object().SetActive(!canGrow);
  // At the top level there is no next price to ask for, and the list that would hold it is hidden.
  if (!canGrow) return;
  SceneUtil::SetButtonText(m_btnLevelUp,
                           StringConstant::Get(level == 0 ? LangKey::UnLock : LangKey::Upgrade));
  m_gdListConsume->Reload(GameHelper::GetPlantUpNeed(_selectHero->id),
                          [](Ref<GameObject> line, ItemPair need) {
                            line->GetComponent<ItemResNum>()->Refresh(need.id, need.count);
                          });
}

void UIPlantLevelUP::UpdateAttributes(const HeroLevel& level) {
  SceneUtil::SetText(m_textAtack, level.AttackDisplay);
  SceneUtil::SetText(m_textLife, level.MaxHp);
  SceneUtil::SetText(m_textAtackSpeed, PlantLook::Interval(level));
  SceneUtil::SetText(m_textSill, GameHelper::GetFinalSkillDesc(PlantLook::SkillOf(level)));
  // The new text may have another height, so the content is measured again before the scroll
  // position is set.
  ForceRebuildContentSize(m_goSkill);
  m_goSkill->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(1);
}

void UIPlantLevelUP::LoadSkeleton() {
  // A load still running for the plant chosen before could otherwise finish late and put the wrong
  // figure on the panel.
  _figureLoad.Cancel();
  _figureLoad = PlantLook::ShowFigure(m_skeletonHero, _assetLoader.get(), _selectHero->Model);
}

void UIPlantLevelUP::OnPlantUpSuccess() {
  // The captions are updated in place, since a new deal of the cards would jump back to the first
  // plant.
  for (const Ref<GameObject>& card : m_gdListPlant->GetObjs())
    card->GetComponent<ItemShowPlant>()->UpdateCaption();
  UpdateSelectHero();
  UIManager::Instance().ShowWindow<UIUpgrade>(true, _selectHero);
}

// Opened without an argument, so the catalogue has no callback to run when it closes.
void UIPlantLevelUP::OnClickCatalogBtn() { UIManager::Instance().ShowWindow<UIPlantDrawings>(true); }

void UIPlantLevelUP::OnClickMaxLevelBtn() { GameHelper::ShowTipMessage(" max level"); }

// Serves both unlocking and upgrading, as UpdatePrice changes only the button's caption between
// the two.
void UIPlantLevelUP::OnClickLevelUpBtn() { PlantCtrl::Instance().RequestUpgrade(_selectHero->id); }

}  // namespace Assets::Interface
