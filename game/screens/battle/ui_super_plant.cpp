/*
 * Presents a level's super plant with its figure, description and stats, and requests it for the
 * battle once a rewarded video has been watched. OnShow has to set _conf first, because
 * LoadSuperPlant and UpdateSuperPlantAttrs both find the plant through it.
 */
#include "game/screens/battle/ui_super_plant.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/controllers/battle_ctrl.h"
#include "game/core/helpers/ad_helper.h"
#include "game/widgets/plant_look.h"

namespace Assets::Interface {

void UISuperPlant::ScriptGenerator() {
  Bind(m_skeletonHero, "root/getAward/settlement/m_skeletonHero");
  Bind(m_textGetLabel, "root/getAward/debrisGet/m_textGetLabel");
  Bind(m_textLife, "root/getAward/preShow/hp/m_textLife");
  Bind(m_textAttack, "root/getAward/preShow/attack/m_textAttack");
  Bind(m_textSpeed, "root/getAward/preShow/attackSpeed/m_textSpeed");
  Bind(m_btnBack, "root/getAward/lottery/m_btnBack");
  Bind(m_btnTry, "root/getAward/lottery/m_btnTry");
  AddButtonClick(m_btnBack, &UISuperPlant::OnClickBackBtn);
  AddButtonClick(m_btnTry, &UISuperPlant::OnClickTryBtn);
}

void UISuperPlant::OnShow() {
  CommonMoveEffect(true, {});
  _conf = &GameDataMgr::Require<LevelCfg>(GetArgs<int>(0));
  SceneUtil::SetText(m_textGetLabel, _conf->SuperplantsDesc);
  LoadSuperPlant();
  UpdateSuperPlantAttrs();
}

void UISuperPlant::LoadSuperPlant() {
  PlantLook::ShowFigure(m_skeletonHero, _assetLoader.get(),
                        GameDataMgr::Require<HeroCfg>(_conf->Superplants).Model);
}

void UISuperPlant::UpdateSuperPlantAttrs() {
  // The stats are those of the plant at PlantMaxLevel, not at a level the player has reached. With
  // no row for that level, the texts keep what they held before.
  const HeroLevel* grown = GameDataMgr::GetHeroLevel(_conf->Superplants, GameConst::PlantMaxLevel);
  if (!grown) return;
  SceneUtil::SetText(m_textAttack, grown->Attack);
  SceneUtil::SetText(m_textLife, grown->MaxHp);
}

void UISuperPlant::OnClickTryBtn() {
  // The callback captures nothing from this panel, so the panel can close on the next line without
  // affecting the request.
  AdHelper::ShowRewardAd([] { BattleCtrl::Instance().RequestAddSuperPlant(); });
  OnClickBackBtn();
}

}  // namespace Assets::Interface
