/*
 * Fills one entry of a price: the item's row gives the icon, and the count from PropsCtrl decides
 * the colour of the number.
 */
#include "game/widgets/rows/item_res_num.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/ids.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/texts/color_const.h"
#include "game/widgets/item_look.h"

namespace Assets::Interface::item {

void ItemResNum::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textValue, "m_textValue");
}

void ItemResNum::Refresh(int id, int count) {
  ItemLook::ShowIcon(*_assetLoader, m_imgIcon, GameDataMgr::Require<ItemCfg>(id));
  const int64_t owned = PropsCtrl::Instance().GetPropsCount(id);
  // Owning exactly the price is enough: for a count of 5, owning 5 gives white and owning 4 gives
  // red.
  const ItemQuality colour = owned < count ? ItemQuality::RED : ItemQuality::WHITE;
  SceneUtil::SetText(m_textValue, id == PropsId::Gold
                                      ? ColorConst::Text(colour, count)
                                      : Format("{0}/{1}", ColorConst::Text(colour, owned), count));
}

}  // namespace Assets::Interface::item
