/*
 * Shows the star total and the list of rewards, joined by a progress line that is cut into
 * stretches of six stars. UpdateSummerInfo reloads the rows and fills the stretch before the first
 * one; each row then fills the stretch that follows it.
 */
#include "game/screens/home/ui_summer_festival.h"

#include <algorithm>

#include "game/core/config/game_data_mgr.h"
#include "game/core/helpers/containers.h"
#include "game/core/rules/levels.h"
#include "game/widgets/rows/item_summer_item.h"

namespace Assets::Interface {
namespace {

constexpr int kStarsPerStretch = 6;
constexpr int kAllStars = 120;

// Stretch 0 leads to the first reward. The one beyond the last reward fills with the last star.
float FillOfStretch(int stretch) {
  const int stars = GameHelper::GetDungeonTotalStar();
  // Without this, stretch 20 would have 120 - 20 * 6 = 0 stars and stay empty.
  if (stars == kAllStars) return 1;
  // With 20 stars, stretch 2 has 8 left, cut to 6, and is full; stretch 3 has 2 and is a third
  // full; stretch 4 has -4, raised to 0.
  return static_cast<float>(std::clamp(stars - stretch * kStarsPerStretch, 0, kStarsPerStretch)) /
         kStarsPerStretch;
}

}  // namespace

void UISummerFestival::ScriptGenerator() {
  Bind(m_textTotalStar, "root/zw_zjm_xr_tb1/zw_zjm_xr_dk3/m_textTotalStar");
  Bind(m_gdList, "root/m_gdList");
  Bind(m_imgProcess, "root/m_gdList/view/content/start/m_imgProcess");
  Bind(m_btnBack, "m_btnBack");
  AddButtonClick(m_btnBack, &UISummerFestival::OnClickBackBtn);
}

void UISummerFestival::UpdateSummerInfo() {
  std::vector<const BattlePassCfg*> rewards = GameDataMgr::GetList<BattlePassCfg>();
  // The order decides which stretch a row gets, as that follows from its index.
  MiscHelper::SortByFunc(rewards, [](const BattlePassCfg* conf) { return conf->id; });
  m_gdList->Reload(std::move(rewards), &InitSummerItem);
  m_imgProcess->fillAmount = FillOfStretch(0);
  SceneUtil::SetText(m_textTotalStar, GameHelper::GetDungeonTotalStar());
}

void UISummerFestival::InitSummerItem(Ref<GameObject> row, const BattlePassCfg* conf, int index) {
  // Stretch 0 belongs to m_imgProcess, so row 0 takes stretch 1.
  row->GetComponent<ItemSummerItem>()->Refresh(*conf, index, FillOfStretch(index + 1));
}

}  // namespace Assets::Interface
