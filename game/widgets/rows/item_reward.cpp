#include "game/widgets/rows/item_reward.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/ids.h"
#include "game/core/rules/items.h"
#include "game/widgets/item_look.h"

namespace Assets::Interface::item {

void ItemReward::ScriptGenerator() {
  Bind(m_imgFrame, "m_imgFrame");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textNum, "m_textNum");
}

void ItemReward::Refresh(int id, int count) {
  if (GameHelper::IsEquip(id)) {
    const auto& piece = GameDataMgr::Require<EquipCfg>(id);
    _assetLoader->SetSpriteAsync(m_imgIcon, AtlasConstant::Equip, piece.Icon);
    ShowFrame(piece.Quality);
  } else {
    const auto& item = GameDataMgr::Require<ItemCfg>(id);
    ItemLook::ShowIcon(*_assetLoader, m_imgIcon, item);
    ShowFrame(item.Quality);
  }
  SceneUtil::SetText(m_textNum, count);
}

void ItemReward::ShowFrame(int quality) {
  _assetLoader->SetSpriteAsync(m_imgFrame, AtlasConstant::QualityFrame, Format("zw_zb_zbk{0}_1", quality));
}

}  // namespace Assets::Interface::item
