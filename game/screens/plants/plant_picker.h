// Base of the screens that list every plant as a card and tell about the chosen one.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/config/unit_rows.h"
#include "game/widgets/lists/ui_dynamic_go_list.h"

namespace Assets::Interface {

class PlantPicker : public UIPanelBase {
 protected:
  // Deals the cards in a mode of ItemShowPlant, and chooses the first.
  void UpdateShowPlantList(Ref<UIDynamicGoList> cards, int mode);
  virtual void UpdateSelectHero() = 0;

  const HeroCfg* _selectHero = nullptr;

 private:
  void InitShowPlantItem(Ref<GameObject> card, const HeroCfg* plant, int index, int mode);
  void OnPlantClick(const HeroCfg* plant);

  Ref<UIDynamicGoList> _cards;
};

}  // namespace Assets::Interface
