#include "game/screens/gear/ui_new_inboren.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/helpers/containers.h"
#include "game/widgets/rows/item_inboren.h"

namespace Assets::Interface {

void UINewInboren::ScriptGenerator() {
  Bind(m_btnBg, "m_btnBg");
  Bind(m_loopList, "root/m_loopList");
  Bind(m_btnBack, "m_btnBack");
  SceneUtil::AddButtonClick(m_btnBg, &OnClickBgBtn);
  // The list hides most of the background, and passes the taps between its talents up to here.
  SceneUtil::AddButtonClick(FindChild("root"), &OnClickBgBtn);
  SceneUtil::AddButtonClick(m_btnBack, [this] { OnClickBackBtn(); });
}

void UINewInboren::OnShow() {
  std::vector<const LevelCfg*> levels = GameDataMgr::GetList<LevelCfg>();
  MiscHelper::SortByFunc(levels, [](const LevelCfg* level) { return level->id; });
  m_loopList->Reload(levels);
}

void UINewInboren::OnClickBgBtn() { ItemInboren::HideCurrentTips(); }

}  // namespace Assets::Interface
