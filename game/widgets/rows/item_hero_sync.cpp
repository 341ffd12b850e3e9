/*
 * Fills a recipe row from its HeroSynthesis entry. ShowPlant serves both ingredients and the
 * result alike, and the description comes from the result's skill. The tap passes the stored
 * recipe id and level on to the details window.
 */
#include "game/widgets/rows/item_hero_sync.h"

#include "client/windows/ui_manager.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/rules/skill_text.h"
#include "game/core/screens.h"
#include "game/widgets/plant_look.h"

namespace Assets::Interface::item {

void ItemHeroSync::ScriptGenerator() {
  Bind(m_goPlant1, "synLine/m_goPlant1");
  Bind(m_imgIcon1, "synLine/m_goPlant1/m_imgIcon1");
  Bind(m_textName1, "synLine/m_goPlant1/m_textName1");
  Bind(m_goPlant2, "synLine/m_goPlant2");
  Bind(m_imgIcon2, "synLine/m_goPlant2/m_imgIcon2");
  Bind(m_textName2, "synLine/m_goPlant2/m_textName2");
  Bind(m_imgIconSync, "synLine/synthesisPlant/m_imgIconSync");
  Bind(m_btnTips, "synLine/synthesisPlant/m_btnTips");
  Bind(m_textName, "synLine/describe/m_textName");
  Bind(m_goDesc, "synLine/describe/m_goDesc");
  Bind(m_textDesc, "synLine/describe/m_goDesc/view/content/m_textDesc");

  AddButtonClick(m_btnTips, [this] { OnClickTipsBtn(); });
}

void ItemHeroSync::Refresh(int syncId, int plantLevel) {
  _plantLevel = plantLevel;
  _syncConf = &GameDataMgr::Require<HeroSynthesis>(syncId);
  ShowPlant(_syncConf->BasicHero, m_imgIcon1, m_textName1);
  ShowPlant(_syncConf->SyntheticHero, m_imgIcon2, m_textName2);
  // The recipe's id is also the id of the plant it yields, so the same number finds a HeroCfg row.
  ShowPlant(syncId, m_imgIconSync, m_textName);

  // The description is that of level 1, whatever plantLevel is. If there is no such level row,
  // null is passed on as the skill.
  const HeroLevel* firstLevel = GameDataMgr::GetHeroLevel(syncId, 1);
  SceneUtil::SetText(m_textDesc,
                     GameHelper::GetFinalSkillDesc(firstLevel ? PlantLook::SkillOf(*firstLevel) : nullptr));
  ForceRebuildContentSize(m_goDesc);
}

void ItemHeroSync::ShowPlant(int plantId, Ref<Image> icon, Ref<Text> name) {
  const auto& plant = GameDataMgr::Require<HeroCfg>(plantId);
  SceneUtil::SetText(name, plant.Name);
  // Sizing waits for the sprite, because the native size depends on the picture shown. The
  // callback holds its own copies of icon and scale, so it needs nothing from this row.
  PlantLook::ShowIcon(*_assetLoader, icon, plant, [icon, scale = plant.ICONScale] {
    icon->SetNativeSize();
    icon->object().SetLocalScale(scale);
  });
}

void ItemHeroSync::OnClickTipsBtn() const {
  UIManager::Instance().ShowWindow<UITedail>(true, _syncConf->id, _plantLevel);
}

}  // namespace Assets::Interface::item
