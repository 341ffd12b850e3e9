// A plant's card. On the level-up screen it bears the level and a red dot, in the catalogue the name.
#pragma once

#include "game/core/config/unit_rows.h"
#include "game/widgets/item_base.h"

namespace Assets::Interface::item {

class ItemShowPlant : public ItemBase {
 public:
  static constexpr int kLevelUpMode = 1;
  static constexpr int kCatalogueMode = 2;

  void Refresh(const HeroCfg& conf, int index, int type);
  void UpdateCaption();
  // Marks the card if this is its plant.
  void SelectHero(const HeroCfg& conf) { m_goSelect->SetActive(&conf == Conf); }

  int Index = 0;
  int Type = 0;
  const HeroCfg* Conf = nullptr;

 protected:
  void ScriptGenerator() override;

 private:
  Ref<Image> m_imgBg;
  Ref<Image> m_imgIcon;
  Ref<Image> m_imgFrame;
  Ref<Text> m_textLevel;
  Ref<GameObject> m_goSelect;
  Ref<GameObject> m_goHot;
};

}  // namespace Assets::Interface::item
