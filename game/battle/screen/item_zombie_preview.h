// A row of the battle screen's preview: a kind of zombie, and how many of it will come.
#pragma once

#include "game/widgets/item_base.h"

namespace Assets::Interface::item {

class ItemZombiePreview : public ItemBase {
 public:
  // Once for a row: the zombie's scale multiplies the picture's.
  void Refresh(int id, int count);

 protected:
  void ScriptGenerator() override;

 private:
  Ref<Image> m_img;
  Ref<Text> m_textNum;
};

}  // namespace Assets::Interface::item
