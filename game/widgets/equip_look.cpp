/*
 * Turns an equipment row into sprites, step text, colours and attribute words. Show fills a given
 * set of widgets, and ShowCell finds those widgets in a cell by child name and also handles the
 * empty cell. The row's Quality field carries both a quality, which picks the badge sprite and the
 * colour, and a step, which is shown as "+n"; GameHelper takes the two apart.
 */
#include "game/widgets/equip_look.h"

#include "client/widgets/scene_util.h"
#include "game/core/constants/game_const.h"
#include "game/core/data/lookup.h"
#include "game/core/rules/equipment.h"
#include "game/core/texts/color_const.h"
#include "game/core/texts/number_text.h"
#include "game/core/texts/string_constant.h"

namespace EquipLook {

void Show(AssetLoader& loader, const Widgets& widgets, const EquipCfg& piece) {
  loader.SetSpriteAsync(widgets.icon, AtlasConstant::Equip, piece.Icon);
  loader.SetSpriteAsync(widgets.frame, AtlasConstant::QualityFrame, piece.BottomFrame);
  loader.SetSpriteAsync(widgets.badge, AtlasConstant::QualityFrame,
                        Format("zw_zb_zbk{0}_2", GameHelper::GetEquipQuality(piece.Quality)));
  const int step = GameHelper::GetEquipStep(piece.Quality);
  // At step 0 the badge is hidden. The active state is set both ways because the same cell may
  // show another piece later.
  widgets.badge->gameObject()->SetActive(step > 0);
  SceneUtil::SetText(widgets.step, Format("+{0}", step));
}

void ShowCell(AssetLoader& loader, Ref<GameObject> cell, const EquipCfg* piece) {
  const Widgets widgets{.frame = cell->GetComponent<Image>(),
                        .icon = SceneUtil::FindChildComponent<Image>(cell, "eqIcon"),
                        .badge = SceneUtil::FindChildComponent<Image>(cell, "eqInten"),
                        .step = SceneUtil::FindChildComponent<Text>(cell, "eqInten/intenNum")};
  // Only "plus" may be absent from a cell; the icon and the badge are used without a check.
  if (const Ref<GameObject> plus = cell->Find("plus")) plus->SetActive(piece == nullptr);
  widgets.icon->gameObject()->SetActive(piece != nullptr);
  if (piece) {
    Show(loader, widgets, *piece);
  } else {
    // Hides the step text too, which is a child of the badge.
    widgets.badge->gameObject()->SetActive(false);
    // The frame without a quality number replaces the one a former piece may have left.
    loader.SetSpriteAsync(widgets.frame, AtlasConstant::QualityFrame, "zw_zb_zbk");
  }
}

// Kinds count from 1, and their order is not that of the skins: a SkillID ending in 2 gives kind
// 2, hence index 1, "attack_grenade3" with "weapon5". Kinds 0 and 6 to 9 give null. The table is
// static, so the returned pointer stays valid.
const Weapon* WeaponOfKind(int kind) {
  static constexpr std::array<Weapon, 5> kWeapons{{{"attack_gun1", "weapon1"},
                                                   {"attack_grenade3", "weapon5"},
                                                   {"attack_grenade2", "weapon4"},
                                                   {"attack_gun2", "weapon2"},
                                                   {"attack_grenade1", "weapon3"}}};
  return HasIndex(kWeapons, kind - 1) ? &kWeapons[kind - 1] : nullptr;
}

Color NameColour(const EquipCfg& piece) {
  return ColorConst::GetColor(GameHelper::GetEquipQuality(piece.Quality));
}

void ShowName(Ref<Text> text, std::string_view words, const EquipCfg& piece) {
  SceneUtil::SetText(text, words);
  text->color = NameColour(piece);
  text->SetOutlineColor(text->color);
}

std::string AttrName(int index) { return StringConstant::Get(GameConst::EquipAttrLangKeys.at(index)); }

// Values other than attack are stored as fractions: 0.15 is passed on as 15 and gets a percent
// sign.
std::string AttrValue(int index, float value) {
  return index == GameHelper::kEquipAttack ? NumberText::Shown(value)
                                           : Format("{0}%", NumberText::Shown(value * 100));
}

}  // namespace EquipLook
