/*
 * Fills and wires the bag list for the screens built on it. UpdateBag fetches the pieces, switches
 * the empty sign and reloads the list, which hands each cell to InitEquipItem. A tap on a cell
 * then reaches the derived screen's OnBagEquipClick with that piece's config row.
 */
#include "game/screens/gear/equip_bag_screen.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/models/game_mgr.h"
#include "game/widgets/rows/item_bag_equip.h"

namespace Assets::Interface {

void EquipBagScreen::ScriptGenerator() {
  Bind(m_gdList, "root/right/zw_zb_dk/m_gdList");
  Bind(m_goEmpty, "root/right/zw_zb_dk/m_goEmpty");
  Bind(m_btnBack, "m_btnBack");
  AddButtonClick(m_btnBack, &EquipBagScreen::OnClickBackBtn);
}

void EquipBagScreen::OnStart() { _model = &ModelOf<PropsModel>(); }

void EquipBagScreen::UpdateBag() {
  ItemList pieces = PropsCtrl::Instance().GetAllEquip(true);
  m_goEmpty->SetActive(pieces.empty());
  // The empty test above has to come first, since pieces is moved from here.
  m_gdList->Reload(std::move(pieces),
                   [this](Ref<GameObject> cell, ItemPair piece) { InitEquipItem(cell, piece); });
}

void EquipBagScreen::InitEquipItem(Ref<GameObject> cell, ItemPair piece) {
  const auto& conf = GameDataMgr::Require<EquipCfg>(piece.id);
  cell->GetComponent<ItemBagEquip>()->Refresh(conf);
  AddButtonClick(cell, &EquipBagScreen::OnBagEquipClick, &conf);
}

}  // namespace Assets::Interface
