// The top bar: the player's gold and diamonds. A change counts up or down, and a gain flies in as coins.
#pragma once

#include <cstdint>
#include <vector>

#include "client/windows/ui_panel_base.h"
#include "game/core/models/props_model.h"
#include "game/core/screens.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface {

class UITop : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override;
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  void OnMoneyChange(int id, int64_t change);
  Task<> FlyCoins(Ref<UIGoList> coins, Ref<GameObject> icon);

  const PropsModel* _model = nullptr;
  // Where the coins of either kind burst to: the gold coins' places in the template.
  std::vector<Vec2> PositionArray;

  Ref<GameObject> m_goGold;
  Ref<Text> m_textGoldNum;
  Ref<Button> m_btnAddGold;
  Ref<UIGoList> m_gListGold;
  Ref<GameObject> m_goDiamond;
  Ref<Text> m_textDiamondNum;
  Ref<Button> m_btnAddDiamond;
  Ref<UIGoList> m_gListDiamond;
};

}  // namespace Assets::Interface
