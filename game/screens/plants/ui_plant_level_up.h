// Where the player unlocks plants and raises their levels.
#pragma once

#include "engine/ui/skeleton_view.h"
#include "game/core/screens.h"
#include "game/screens/plants/plant_picker.h"

namespace Assets::Interface {

class UIPlantLevelUP : public PlantPicker {
 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override;
  void OnRemove() override {}

 private:
  // Reads _selectHero, which PlantPicker sets before the call.
  void UpdateSelectHero() override;
  // Expects the stored level, with 0 for a locked plant, and not the level shown.
  void UpdatePrice(int level);
  // Expects the row of the level shown, which is at least 1.
  void UpdateAttributes(const HeroLevel& level);
  void LoadSkeleton();
  // Needs the new level stored already, since the redraw reads it again.
  void OnPlantUpSuccess();

  void OnClickCatalogBtn();
  void OnClickMaxLevelBtn();
  void OnClickLevelUpBtn();

  // The latest figure load, kept so that the next one can cancel it.
  Task<> _figureLoad;

  Ref<Button> m_btnCatalog;
  Ref<SkeletonView> m_skeletonHero;
  Ref<Image> m_imgFrame;
  Ref<Text> m_textPlantName;
  Ref<Text> m_textCost;
  Ref<UIDynamicGoList> m_gdListAttr;
  Ref<Text> m_textType;
  Ref<Text> m_textAtack;
  Ref<Text> m_textAtackSpeed;
  Ref<Text> m_textLife;
  Ref<GameObject> m_goSkill;
  Ref<Text> m_textSill;
  Ref<UIDynamicGoList> m_gdListConsume;
  Ref<Button> m_btnMaxLevel;
  Ref<Button> m_btnLevelUp;
  Ref<GameObject> m_goUpRed;
  Ref<UIDynamicGoList> m_gdListPlant;
  Ref<Button> m_btnBack;
};

}  // namespace Assets::Interface
