// A recipe of the catalogue: two plants, what they merge into, and what that one does.
#pragma once

#include "game/core/config/unit_rows.h"
#include "game/widgets/item_base.h"

namespace Assets::Interface::item {

class ItemHeroSync : public ItemBase {
 public:
  // The result's details are shown at `plantLevel`.
  void Refresh(int syncId, int plantLevel);

 protected:
  void ScriptGenerator() override;

 private:
  void ShowPlant(int plantId, Ref<Image> icon, Ref<Text> name);
  void OnClickTipsBtn() const;

  const HeroSynthesis* _syncConf = nullptr;
  int _plantLevel = 0;

  Ref<GameObject> m_goPlant1;
  Ref<Image> m_imgIcon1;
  Ref<Text> m_textName1;
  Ref<GameObject> m_goPlant2;
  Ref<Image> m_imgIcon2;
  Ref<Text> m_textName2;
  Ref<Image> m_imgIconSync;
  Ref<Button> m_btnTips;
  Ref<Text> m_textName;
  Ref<GameObject> m_goDesc;
  Ref<Text> m_textDesc;
};

}  // namespace Assets::Interface::item
