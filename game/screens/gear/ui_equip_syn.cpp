/*
 * Lets the player tap a bag piece, shows the next grade as the target and the tapped piece in the
 * material cells, and requests the synthesis. _syncTarget carries the choice from the tap to the
 * request. The answer arrives as an EquipCompose event, which plays the effect, then opens the
 * success screen and clears the choice. Showing this screen hides UIEquip, and closing it shows
 * UIEquip again.
 */
#include "game/screens/gear/ui_equip_syn.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/controllers/equip_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/rules/tips.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/equip_look.h"

namespace Assets::Interface {
namespace {

// Pieces of this quality or higher are refused as material.
constexpr int kTopGrade = 15;

}  // namespace

void UIEquipSyn::ScriptGenerator() {
  EquipBagScreen::ScriptGenerator();
  Bind(m_goTarget, "root/left/equipSyn/m_goTarget");
  Bind(m_skeletonSync, "root/left/equipSyn/m_goTarget/m_skeletonSync");
  Bind(m_gListMaterial, "root/left/equipSyn/m_gListMaterial");
  Bind(m_btnCompose, "root/left/equipSyn/m_btnCompose");
  Bind(m_btnOneKey, "root/right/m_btnOneKey");
  AddButtonClick(m_btnCompose, &UIEquipSyn::OnClickComposeBtn);
  AddButtonClick(m_btnOneKey, &UIEquipSyn::OnClickOneKeyBtn);
  for (const Ref<GameObject>& cell : m_gListMaterial->Objs())
    AddButtonClick(cell, &UIEquipSyn::OnSyncItemClick);
}

void UIEquipSyn::OnShow() {
  StartAfresh();
  AddShowProgressEvent(GameEventId::EquipCompose, {this, &UIEquipSyn::OnEquipCompose});
  UIManager::Instance().ShowWindow<UIEquip>(false);
}

void UIEquipSyn::OnClose() { UIManager::Instance().ShowWindow<UIEquip>(true); }

// This also drops an effect that the player walked away from.
void UIEquipSyn::StartAfresh() {
  SetComposing(false);
  UpdateBag();
  Choose(0);
}

void UIEquipSyn::Choose(int target) {
  _syncTarget = target;
  m_btnCompose->object().Child("waiting")->SetActive(target == 0);
  UpdateEquip(m_goTarget, target);
  for (const Ref<GameObject>& cell : m_gListMaterial->Objs()) {
    // The material is the row just before the target, the reverse of the + 1 in OnBagEquipClick:
    // target 205 puts 204 into each cell. Without a target the id stays 0 and does not become -1.
    UpdateEquip(cell, target == 0 ? 0 : target - 1);
    cell->GetComponent<Button>()->SetEnabled(target != 0);
  }
}

void UIEquipSyn::UpdateEquip(Ref<GameObject> cell, int id) {
  EquipLook::ShowCell(*_assetLoader, cell, GameDataMgr::GetDataById<EquipCfg>(id));
}

void UIEquipSyn::SetComposing(bool composing) {
  m_skeletonSync->gameObject()->SetActive(composing);
  // Stays locked while the effect runs, so the button cannot send another request until
  // StartAfresh unlocks it.
  m_btnCompose->interactable = !composing;
}

// The refusals go from top grade to too few copies, each with its own tip. A piece whose id + 1
// has no row is passed over silently.
void UIEquipSyn::OnBagEquipClick(const EquipCfg* conf) {
  if (conf->Quality >= kTopGrade) {
    GameHelper::ShowTipMessage(StringConstant::Get(LangKey::EquipMaxQuality));
  } else if (_model->GetPropCount(conf->id) < GameConst::ComposeEquipNeed) {
    GameHelper::ShowTipMessage(StringConstant::Get(LangKey::EquipCantCompose));
  } else if (GameDataMgr::GetDataById<EquipCfg>(conf->id + 1)) {
    Choose(conf->id + 1);
  }
}

void UIEquipSyn::OnClickComposeBtn() const {
  // The button can be pressed with nothing chosen, as SetComposing alone governs its interactable
  // flag, so the empty choice is stopped here.
  if (_syncTarget != 0) EquipCtrl::Instance().RequestComposeEquip(_syncTarget);
}

void UIEquipSyn::OnEquipCompose(int id) {
  SetComposing(true);
  m_skeletonSync->Play("ani1", false).OnComplete([this, id] {
    UIManager::Instance().ShowWindow<UIEquipSyncSucc>(true, id);
    // Waits for the end of the effect, because Choose(0) empties the target cell that the effect
    // plays in.
    StartAfresh();
  });
}

}  // namespace Assets::Interface
