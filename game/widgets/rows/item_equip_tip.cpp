/*
 * Fills a card from an equipment row and sends the request to wear or take off that piece. Refresh
 * stores the row and where it came from before anything else, because ShowName, ShowAttrs and the
 * later tap read them from the members.
 */
#include "game/widgets/rows/item_equip_tip.h"

#include "client/windows/ui_manager.h"
#include "game/core/constants/game_const.h"
#include "game/core/controllers/equip_ctrl.h"
#include "game/core/screens.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/equip_look.h"

namespace Assets::Interface::item {
namespace {

// Of "name(quality)"; empty when there are no brackets.
std::string_view QualityWord(std::string_view name) {
  // For "Sword(Rare)" open is 5; dropping six characters leaves "Rare)", and the cut at ')' gives
  // "Rare". Without a ')' the rest is taken whole. The result is a view into the caller's string
  // and must not outlive it.
  const size_t open = name.find('(');
  if (open == std::string_view::npos) return {};
  name.remove_prefix(open + 1);
  return name.substr(0, name.find(')'));
}

}  // namespace

void ItemEquipTip::ScriptGenerator() {
  Bind(m_imgBg, "top/m_imgBg");
  Bind(m_imgIcon, "top/m_imgBg/m_imgIcon");
  Bind(m_imgStrBg, "top/m_imgBg/m_imgStrBg");
  Bind(m_textLv, "top/m_imgBg/m_imgStrBg/m_textLv");
  Bind(m_textName, "top/m_textName");
  Bind(m_textType, "top/m_textType");
  Bind(m_textQuality, "top/m_textQuality");
  Bind(m_textSkill, "m_textSkill");
  Bind(m_gListAttr, "m_gListAttr");
  Bind(m_btn, "btn/m_btn");
  Bind(m_goEquiped, "btn/m_goEquiped");
  AddButtonClick(m_btn, [this] { OnClickBtn(); });
}

void ItemEquipTip::Refresh(const EquipCfg& conf, bool fromBag, bool currentEquip) {
  _fromBag = fromBag;
  // Only the address is kept, so the row must stay alive as long as the card can be tapped.
  _equipConf = &conf;
  EquipLook::Show(*_assetLoader, {m_imgBg, m_imgIcon, m_imgStrBg, m_textLv}, conf);
  ShowName();

  // Type counts from 1 and the slots from 0: Type 1 is slot 0.
  const int slot = conf.Type - 1;
  SceneUtil::SetText(m_textType, StringConstant::Get(GameConst::EquipPosKeys.at(slot)));
  // Pieces for other slots still get their text set below, but it stays hidden.
  m_textSkill->gameObject()->SetActive(slot == EquipModel::kWeaponSlot);
  SceneUtil::SetText(m_textSkill, conf.SkillDesc);

  m_btn->gameObject()->SetActive(!currentEquip);
  m_goEquiped->SetActive(currentEquip);
  SceneUtil::SetButtonText(m_btn, StringConstant::Get(fromBag ? LangKey::Wear : LangKey::UnWear));

  ShowAttrs();
  // Comes last, since the skill line and the attribute rows above change the content being laid
  // out.
  ForceRebuildContentSize(gameObject());
}

void ItemEquipTip::ShowName() {
  const std::string& name = _equipConf->Name;
  // Without a bracket, find gives npos and substr keeps the whole name, while the quality text
  // becomes empty.
  EquipLook::ShowName(m_textName, name.substr(0, name.find('(')), *_equipConf);
  EquipLook::ShowName(m_textQuality, QualityWord(name), *_equipConf);
}

void ItemEquipTip::ShowAttrs() {
  const std::vector<GameHelper::EquipAttr> attrs = GameHelper::GetEquipAttrList(*_equipConf);
  const int count = static_cast<int>(attrs.size());
  m_gListAttr->ShowCount(count);
  for (int i = 0; i < count; ++i) InitEquipAttrItem(m_gListAttr->At(i), attrs[i]);
}

void ItemEquipTip::InitEquipAttrItem(Ref<GameObject> row, GameHelper::EquipAttr attr) {
  // Sprite names count from 1: attribute index 0 uses zw_zb_zb_tb1.
  _assetLoader->SetSpriteAsync(FindChildComponent<Image>(row, "icon"), AtlasConstant::Common,
                               Format("zw_zb_zb_tb{0}", attr.index + 1));
  SceneUtil::SetChildText(row, "right/value", EquipLook::AttrValue(attr.index, attr.value));
  SceneUtil::SetChildText(row, "type", EquipLook::AttrName(attr.index));
}

void ItemEquipTip::OnClickBtn() {
  if (_fromBag) {
    EquipCtrl::Instance().RequestWearEquip(_equipConf->id);
  } else {
    EquipCtrl::Instance().RequestUnWearEquip(_equipConf->id);
  }
  UIManager::Instance().ShowWindow<UIEquipTips>(false);
}

}  // namespace Assets::Interface::item
