// How screens and rows show a piece of equipment. The cells are those of content/kit/equipment.libsonnet.
#pragma once

#include <string>

#include "client/assets/asset_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/item_rows.h"

namespace EquipLook {

struct Widgets {
  Ref<Image> frame;
  Ref<Image> icon;
  Ref<Image> badge;  // Hidden at the first step of a quality.
  Ref<Text> step;
};

void Show(AssetLoader& loader, const Widgets& widgets, const EquipCfg& piece);
// A cell is its own frame, over "eqIcon", "eqInten/intenNum" and perhaps the empty mark "plus". Null empties
// it.
void ShowCell(AssetLoader& loader, Ref<GameObject> cell, const EquipCfg* piece);

// How the hero's figure holds and uses a weapon.
struct Weapon {
  const char* animation;
  const char* skin;
};

inline int WeaponKind(const EquipCfg& weapon) { return weapon.SkillID % 10; }
// Null for an unknown kind.
const Weapon* WeaponOfKind(int kind);

Color NameColour(const EquipCfg& piece);
// For the kit's `name`.
void ShowName(Ref<Text> text, std::string_view words, const EquipCfg& piece);
std::string AttrName(int index);
// Attack is a plain number, the rest are percentages.
std::string AttrValue(int index, float value);

}  // namespace EquipLook
