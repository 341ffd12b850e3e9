/*
 * Draws a single piece as a pop-up. OnShow reads the id from the window's arguments, finds its
 * config row and passes the bound images and texts to EquipLook. The piece is not stored, so each
 * show depends on its own argument alone.
 */
#include "game/screens/gear/ui_equip_sync_succ.h"

#include "game/core/config/game_data_mgr.h"
#include "game/widgets/equip_look.h"

namespace Assets::Interface {

void UIEquipSyncSucc::ScriptGenerator() {
  Bind(m_btnMask, "m_btnMask");
  Bind(m_skeleton, "root/levelUp/node/show/m_skeleton");
  Bind(m_imgBg, "root/levelUp/node/m_imgBg");
  Bind(m_imgIcon, "root/levelUp/node/m_imgBg/m_imgIcon");
  Bind(m_imgstageBg, "root/levelUp/node/m_imgBg/m_imgstageBg");
  Bind(m_textStage, "root/levelUp/node/m_imgBg/m_imgstageBg/m_textStage");
  Bind(m_textName, "root/levelUp/node/m_textName");
  AddButtonClick(m_btnMask, &UIEquipSyncSucc::OnClickMaskBtn);
}

void UIEquipSyncSucc::OnShow() {
  CommonMoveEffect(false, {});
  // The row is used without a null check, so the id must be one that has a row.
  const auto& piece = GameDataMgr::Require<EquipCfg>(GetArgs<int>(0));
  EquipLook::Show(*_assetLoader, {m_imgBg, m_imgIcon, m_imgstageBg, m_textStage}, piece);
  EquipLook::ShowName(m_textName, piece.Name, piece);
}

}  // namespace Assets::Interface
