// A cell of the equipment bag: a piece and how many of it there are. Its screen binds the tap.
#pragma once

#include "game/core/config/item_rows.h"
#include "game/widgets/item_base.h"

namespace Assets::Interface::item {

class ItemBagEquip : public ItemBase {
 public:
  void Refresh(const EquipCfg& conf);

 protected:
  void ScriptGenerator() override;

 private:
  Ref<Image> m_imgBg;
  Ref<Image> m_imgIcon;
  Ref<Text> m_textCount;
  Ref<Image> m_imgStrBg;
  Ref<Text> m_textLv;
  Ref<GameObject> m_goMask;
};

}  // namespace Assets::Interface::item
