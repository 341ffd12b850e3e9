// One item of a price: how many are needed and, except for gold, how many the bag holds.
#pragma once

#include "game/widgets/item_base.h"

namespace Assets::Interface::item {

class ItemResNum : public ItemBase {
 public:
  void Refresh(int id, int count);

 protected:
  void ScriptGenerator() override;

 private:
  Ref<Image> m_imgIcon;
  Ref<Text> m_textValue;
};

}  // namespace Assets::Interface::item
