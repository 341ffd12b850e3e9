// A card of the equipment tip: what a piece is and does, and the button that wears it or takes it off.
#pragma once

#include "game/core/rules/equipment.h"
#include "game/widgets/item_base.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface::item {

class ItemEquipTip : public ItemBase {
 public:
  // The `currentEquip` is there only to compare with, and has a mark in place of the button.
  void Refresh(const EquipCfg& conf, bool fromBag, bool currentEquip);

 protected:
  void ScriptGenerator() override;

 private:
  void ShowName();
  void ShowAttrs();
  void InitEquipAttrItem(Ref<GameObject> row, GameHelper::EquipAttr attr);
  void OnClickBtn();

  bool _fromBag = false;
  const EquipCfg* _equipConf = nullptr;

  Ref<Image> m_imgBg;
  Ref<Image> m_imgIcon;
  Ref<Image> m_imgStrBg;
  Ref<Text> m_textLv;
  Ref<Text> m_textName;
  Ref<Text> m_textType;
  Ref<Text> m_textQuality;
  Ref<Text> m_textSkill;
  Ref<UIGoList> m_gListAttr;
  Ref<Button> m_btn;
  Ref<GameObject> m_goEquiped;
};

}  // namespace Assets::Interface::item
