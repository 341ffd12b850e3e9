/*
 * Looks the item up, then fills the badge's icon and number and colours the number by what the bag
 * holds at that moment.
 */
#include "game/core/rules/cost_badge.h"

#include "client/assets/asset_loader.h"
#include "client/widgets/scene_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/texts/color_const.h"

namespace HotFix::helper::GameHelper {

void SetIconAndCostNum(AssetLoader& loader, Ref<GameObject> go, int id, int count) {
  const auto* item = GameDataMgr::GetDataById<ItemCfg>(id);
  // An unknown id leaves the badge as it was, earlier price included.
  if (!item) return;
  loader.SetSpriteAsync(SceneUtil::FindChildComponent<Image>(go, "icon"), "atlas_" + item->bundleName,
                        item->Icon);
  const Ref<Text> cost = SceneUtil::FindChildComponent<Text>(go, "cost");
  cost->SetText(ToText(count));
  const bool affordable = PropsCtrl::Instance().CheckItemEnough(id, count);
  // Set in both cases, so that a badge reused after a red price turns white again.
  cost->color = ColorConst::GetColor(affordable ? ItemQuality::WHITE : ItemQuality::RED);
}

}  // namespace HotFix::helper::GameHelper
