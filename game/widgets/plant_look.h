// How screens and rows show a plant: its pictures, its figure and the wording of its figures.
#pragma once

#include <string>
#include <vector>

#include "client/assets/asset_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/skeleton_view.h"
#include "game/core/config/unit_rows.h"

namespace PlantLook {

// The plants that screens list, owned or not, by ascending id.
std::vector<const HeroCfg*> Listed();

// The still picture. `onSet` runs once it shows.
void ShowIcon(AssetLoader& loader, Ref<Image> icon, const HeroCfg& plant, Action onSet = {});
// A card's back and frame, and the round frame behind a figure, in the colour of the plant's quality.
void ShowCard(AssetLoader& loader, Ref<Image> back, Ref<Image> frame, const HeroCfg& plant);
void ShowWreath(AssetLoader& loader, Ref<Image> wreath, const HeroCfg& plant);
// Hides the view until the figure has loaded, then lets it idle. A screen that may ask again meanwhile
// cancels the earlier task, so that the last plant wins.
Task<> ShowFigure(Ref<SkeletonView> view, AssetLoader* loader, std::string model);

// Translated, in the colour of its quality.
std::string ColouredName(const HeroCfg& plant);
std::string Race(const HeroCfg& plant);
// "Lv.3", translated.
std::string Level(int level);
// Null for a level without a skill.
const SkillLevelCfg* SkillOf(const HeroLevel& level);
// The time between two attacks, as a term.
std::string Interval(const HeroLevel& level);

}  // namespace PlantLook
