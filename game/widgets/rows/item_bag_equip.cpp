/*
 * Fills a bag cell from an equipment row: EquipLook draws the piece, and PropsCtrl gives the
 * count.
 */
#include "game/widgets/rows/item_bag_equip.h"

#include "game/core/controllers/props_ctrl.h"
#include "game/widgets/equip_look.h"

namespace Assets::Interface::item {

void ItemBagEquip::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textCount, "m_textCount");
  Bind(m_imgStrBg, "m_imgStrBg");
  Bind(m_textLv, "m_imgStrBg/m_textLv");
  Bind(m_goMask, "m_goMask");
}

void ItemBagEquip::Refresh(const EquipCfg& conf) {
  EquipLook::Show(*_assetLoader, {m_imgBg, m_imgIcon, m_imgStrBg, m_textLv}, conf);
  // The count is read once, here; a later change shows only after another Refresh.
  SceneUtil::SetText(m_textCount, Format("x{0}", PropsCtrl::Instance().GetPropsCount(conf.id)));
}

}  // namespace Assets::Interface::item
