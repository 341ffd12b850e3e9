/*
 * Draws the worn pieces, their attribute totals and the bag, and opens the tip and synthesis
 * screens. OnShow draws everything and then listens for wear and unwear events. Each event redraws
 * the one slot and the totals, and the bag too while the screen is live. Nothing here changes what
 * is worn: the wear button only sends a request through EquipCtrl, and a tap on a piece only opens
 * its tip.
 */
#include "game/screens/gear/ui_equip.h"

#include <cmath>

#include "client/util/static_string_helper.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/equip_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/equipment.h"
#include "game/core/texts/number_text.h"
#include "game/widgets/equip_look.h"

namespace Assets::Interface {
namespace {

// Its translation gives the unit of the player's language.
constexpr std::string_view kSecondsTerm = "{0}S";

// With a weapon, speed is told as the time between its shots, in tenths of a second, however long it is.
std::string TotalText(int index) {
  const float total = GameHelper::GetWearEquipAttr(index);
  if (index != GameHelper::kEquipSpeed || !GameHelper::IsEquipWeapon())
    return EquipLook::AttrValue(index, total);
  // The total shortens the weapon's time as a divisor. A time of 1.5 with a total of 0.25 gives
  // 1.5 / 1.25 * 10 = 12 tenths, shown as 1.2. Rounding is done on the tenths, so 12.6 becomes 13
  // and is shown as 1.3.
  const double tenths = std::nearbyint(GameHelper::GetEquipShootCd() / (total + 1) * 10);
  return Format(StaticStringHelper::GetValue(kSecondsTerm), NumberText::Shown(ToText(tenths / 10)));
}

void ShowTips(const EquipCfg* conf, bool fromBag) {
  UIManager::Instance().ShowWindow<UIEquipTips>(true, conf, fromBag);
}

}  // namespace

void UIEquip::ScriptGenerator() {
  EquipBagScreen::ScriptGenerator();
  Bind(m_skeletonHero, "root/left/equipShow/m_skeletonHero");
  Bind(m_gListEquip, "root/left/equipShow/m_gListEquip");
  Bind(m_gListAttrs, "root/left/equipShow/m_gListAttrs");
  Bind(m_btnCompose, "root/right/m_btnCompose");
  Bind(m_btnWear, "root/right/m_btnWear");
  AddButtonClick(m_btnCompose, &UIEquip::OnClickComposeBtn);
  AddButtonClick(m_btnWear, &UIEquip::OnClickWearBtn);
}

void UIEquip::OnStart() {
  EquipBagScreen::OnStart();
  _equipModel = &ModelOf<EquipModel>();
}

void UIEquip::OnShow() {
  UpdateBag();
  UpdateWearEquip();
  GameEvent::AddEventListener(GameEventId::EquipWear, {this, &UIEquip::OnEquipWear});
  GameEvent::AddEventListener(GameEventId::EquipUnWear, {this, &UIEquip::OnEquipUnWear});
}

void UIEquip::UpdateWearEquip() {
  m_gListEquip->RefreshObjs(std::bind_front(&UIEquip::InitWearEquipItem, this));
  UpdateEquipAttrs();
}

void UIEquip::InitWearEquipItem(Ref<GameObject> cell, int slot) {
  // Null when the slot has no piece to show; the lines below all allow for that.
  const auto* worn = GameDataMgr::GetDataById<EquipCfg>(_equipModel->GetWorn(slot));
  EquipLook::ShowCell(*_assetLoader, cell, worn);
  // The tip screen dereferences the piece it is given, so a slot without one must not react to
  // taps.
  cell->GetComponent<Button>()->SetEnabled(worn != nullptr);
  if (worn) AddButtonClick(cell, &ShowTips, worn, false);
  // Called with null as well, so that taking the weapon off also disarms the figure.
  if (slot == EquipModel::kWeaponSlot) ArmHero(worn);
}

void UIEquip::ArmHero(const EquipCfg* weapon) {
  // Both a missing weapon and a kind without a look end in the "unarmed" skin.
  const EquipLook::Weapon* look = weapon ? EquipLook::WeaponOfKind(EquipLook::WeaponKind(*weapon)) : nullptr;
  m_skeletonHero->SetSkin(look ? look->skin : "unarmed");
}

void UIEquip::UpdateEquipAttrs() {
  m_gListAttrs->RefreshObjs([](Ref<GameObject> row, int index) {
    SceneUtil::SetChildText(row, "type", EquipLook::AttrName(index));
    // Already in the player's language, so it is only formatted: looked up, "0s" is a plant's term.
    SceneUtil::SetText(SceneUtil::FindChildComponent<Text>(row, "num"), "{0}", TotalText(index));
  });
}

void UIEquip::OnBagEquipClick(const EquipCfg* conf) { ShowTips(conf, true); }

void UIEquip::OnEquipWear(int slot) {
  // The cell is drawn from what the model holds now, so the model must already be changed when the
  // event fires.
  InitWearEquipItem(m_gListEquip->At(slot), slot);
  // Cells cannot be made under a hidden screen; the next show makes them.
  if (live()) UpdateBag();
  UpdateEquipAttrs();
}

void UIEquip::OnClickWearBtn() { EquipCtrl::Instance().RequestEquipOneKey(); }

void UIEquip::OnClickComposeBtn() { UIManager::Instance().ShowWindow<UIEquipSyn>(true); }

}  // namespace Assets::Interface
