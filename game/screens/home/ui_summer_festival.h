// The level pass: a track of rewards that the stars of the map fill. Its rows do the claiming themselves.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/config/progress_rows.h"
#include "game/core/screens.h"
#include "game/widgets/lists/ui_dynamic_go_list.h"

namespace Assets::Interface {

class UISummerFestival : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override { UpdateSummerInfo(); }
  void OnClose() override {}
  void OnRemove() override {}

 private:
  void UpdateSummerInfo();
  static void InitSummerItem(Ref<GameObject> row, const BattlePassCfg* conf, int index);

  Ref<Text> m_textTotalStar;
  Ref<UIDynamicGoList> m_gdList;
  Ref<Image> m_imgProcess;  // The stretch before the first reward.
  Ref<Button> m_btnBack;
};

}  // namespace Assets::Interface
