/*
 * Turns a plant's config row into what a widget shows. Pictures are requested through the caller's
 * loader and arrive later, while texts come back as strings ready to set. The functions keep no
 * state between calls; ShowFigure is the one coroutine, and Interval gets its skill through
 * SkillOf.
 */
#include "game/widgets/plant_look.h"

#include <algorithm>

#include "client/util/static_string_helper.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/rules/plants.h"
#include "game/core/texts/color_const.h"
#include "game/core/texts/string_constant.h"

namespace PlantLook {

std::vector<const HeroCfg*> Listed() {
  auto plants = GameDataMgr::GetListByCondition<HeroCfg>(
      [](const HeroCfg& plant) { return plant.Type == GameHelper::kOrdinaryPlant; });
  // The projection reads id through each pointer, so the order follows the ids and not the
  // addresses.
  std::ranges::sort(plants, {}, &HeroCfg::id);
  return plants;
}

void ShowIcon(AssetLoader& loader, Ref<Image> icon, const HeroCfg& plant, Action onSet) {
  loader.SetSpriteAsync(icon, AtlasConstant::HeroDraw, plant.Model, std::move(onSet));
}

void ShowCard(AssetLoader& loader, Ref<Image> back, Ref<Image> frame, const HeroCfg& plant) {
  // The quality is part of the sprite name: quality 3 asks for zw_zd_kp3_2 as the back and
  // zw_zd_kp3_1 as the frame.
  loader.SetSpriteAsync(back, AtlasConstant::QualityFrame, Format("zw_zd_kp{0}_2", plant.Quality));
  loader.SetSpriteAsync(frame, AtlasConstant::QualityFrame, Format("zw_zd_kp{0}_1", plant.Quality));
}

void ShowWreath(AssetLoader& loader, Ref<Image> wreath, const HeroCfg& plant) {
  loader.SetSpriteAsync(wreath, AtlasConstant::QualityFrame, Format("zw_ty_pz{0}", plant.Quality));
}

Task<> ShowFigure(Ref<SkeletonView> view, AssetLoader* loader, std::string model) {
  view->object().SetActive(false);
  const AssetPtr<SkeletonData> figure =
      co_await loader->LoadAssetAsync<SkeletonData>(model + "_SkeletonData");
  // After a failed load nothing below runs, so the view stays hidden.
  if (!figure) co_return;
  view->SetData(figure);
  if (view->skinCount() > 1) view->SetSkin("skin_1");
  view->Play("idle", true);
  view->object().SetActive(true);
}

std::string ColouredName(const HeroCfg& plant) {
  return ColorConst::Text(plant.Quality, StaticStringHelper::GetValue(plant.Name));
}

std::string Race(const HeroCfg& plant) {
  // RaceType counts from 1 and the key table from 0, so type 1 reads entry 0.
  return StringConstant::Get(GameConst::RaceTypeKeys.at(plant.RaceType - 1));
}

std::string Level(int level) { return StaticStringHelper::GetValue(Format("Lv.{0}", level)); }

const SkillLevelCfg* SkillOf(const HeroLevel& level) {
  return GameDataMgr::GetDataById<SkillLevelCfg>(level.SkillID);
}

std::string Interval(const HeroLevel& level) {
  const SkillLevelCfg* skill = SkillOf(level);
  // A LaunchInterval of 2 gives "2s"; without a skill the term is a bare "0".
  return skill ? Format("{0}s", skill->LaunchInterval) : "0";
}

}  // namespace PlantLook
