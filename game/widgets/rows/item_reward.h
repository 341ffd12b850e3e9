// One reward of a won battle: its icon, on the frame of its quality, and its count.
#pragma once

#include "game/widgets/item_base.h"

namespace Assets::Interface::item {

class ItemReward : public ItemBase {
 public:
  void Refresh(int id, int count);

 protected:
  void ScriptGenerator() override;

 private:
  Ref<Image> m_imgFrame;
  Ref<Image> m_imgIcon;
  Ref<Text> m_textNum;
};

}  // namespace Assets::Interface::item
