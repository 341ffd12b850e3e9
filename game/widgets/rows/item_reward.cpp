/*
 * Fills one reward from an id and a count, taking icon and quality from the equipment table or the
 * item table, whichever the id belongs to.
 */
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
  // The two kinds have separate config types, so the id must be sorted before either row is
  // required.
  if (GameHelper::IsEquip(id)) {
    const auto& piece = GameDataMgr::Require<EquipCfg>(id);
    _assetLoader->SetSpriteAsync(m_imgIcon, AtlasConstant::Equip, piece.Icon);
    ItemLook::ShowFrame(*_assetLoader, m_imgFrame, piece.Quality);
  } else {
    const auto& item = GameDataMgr::Require<ItemCfg>(id);
    ItemLook::ShowIcon(*_assetLoader, m_imgIcon, item);
    ItemLook::ShowFrame(*_assetLoader, m_imgFrame, item.Quality);
  }
  SceneUtil::SetText(m_textNum, count);
}

}  // namespace Assets::Interface::item
