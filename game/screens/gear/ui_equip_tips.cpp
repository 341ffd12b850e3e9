/*
 * Shows a card for the tapped piece and, for a bag piece, a second card for the one worn in its
 * place. OnShow takes both arguments, then adds the cards; OnClose removes them.
 */
#include "game/screens/gear/ui_equip_tips.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/models/game_mgr.h"
#include "game/widgets/rows/item_equip_tip.h"

namespace Assets::Interface {

void UIEquipTips::ScriptGenerator() {
  Bind(m_btnMask, "m_btnMask");
  Bind(m_gdList, "m_gdList");
  SceneUtil::AddButtonClick(m_btnMask, [this] { OnClickMaskBtn(); });
}

void UIEquipTips::OnStart() { _equipModel = &ModelOf<EquipModel>(); }

void UIEquipTips::OnShow() {
  _equipConf = GetArgs<const EquipCfg*>(0);
  _fromBag = GetArgs<bool>(1);
  m_gdList->Add([this](Ref<GameObject> card) { InitEquipItem(card, *_equipConf, _fromBag, false); });

  // Types count from 1 and slots from 0, so a piece of type 1 is compared with slot 0.
  const auto* worn = GameDataMgr::GetDataById<EquipCfg>(_equipModel->GetWorn(_equipConf->Type - 1));
  if (_fromBag && worn)
    m_gdList->Add([worn](Ref<GameObject> card) { InitEquipItem(card, *worn, false, true); });
}

void UIEquipTips::OnClose() {
  // OnShow only adds cards, so those left here would stand before the next piece's.
  if (m_gdList) m_gdList->Clear();
}

void UIEquipTips::InitEquipItem(Ref<GameObject> card, const EquipCfg& conf, bool fromBag, bool worn) {
  card->GetComponent<ItemEquipTip>()->Refresh(conf, fromBag, worn);
}

}  // namespace Assets::Interface
