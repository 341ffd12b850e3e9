/*
 * Fills a preview row from a monster's config: its picture, loaded asynchronously and scaled, and
 * its count as text.
 */
#include "game/battle/screen/item_zombie_preview.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/ids.h"

namespace Assets::Interface::item {

void ItemZombiePreview::ScriptGenerator() {
  Bind(m_img, "m_img");
  Bind(m_textNum, "m_textNum");
}

void ItemZombiePreview::Refresh(int id, int count) {
  const auto& conf = GameDataMgr::Require<MonsterCfg>(id);
  // The callback may run after Refresh returns, so it holds its own copies of the image reference
  // and the scale.
  _assetLoader->SetSpriteAsync(m_img, AtlasConstant::ZombieDraw, conf.ModelID,
                               [image = m_img, scale = conf.ModeScale2] {
                                 image->SetNativeSize();
                                 image->object().SetLocalScale(image->object().localScale() * scale);
                               });
  SceneUtil::SetText(m_textNum, Format("x{0}", count));
}

}  // namespace Assets::Interface::item
