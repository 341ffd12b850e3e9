/*
 * Deals one card per listed plant, ties each card's click to the same choosing step, and runs that
 * step once for the first plant, so that the panel opens with a choice made.
 */
#include "game/screens/plants/plant_picker.h"

#include "game/widgets/plant_look.h"
#include "game/widgets/rows/item_show_plant.h"

namespace Assets::Interface {

void PlantPicker::UpdateShowPlantList(Ref<UIDynamicGoList> cards, int mode) {
  const std::vector<const HeroCfg*> plants = PlantLook::Listed();
  _cards = cards;
  _cards->Reload(plants, [this, mode](Ref<GameObject> card, const HeroCfg* plant, int index) {
    InitShowPlantItem(card, plant, index, mode);
  });
  // Comes after the deal, since choosing goes through the cards; at throws if no plant is listed.
  OnPlantClick(plants.at(0));
}

void PlantPicker::InitShowPlantItem(Ref<GameObject> card, const HeroCfg* plant, int index, int mode) {
  card->GetComponent<ItemShowPlant>()->Refresh(*plant, index, mode);
  AddButtonClick(card, &PlantPicker::OnPlantClick, plant);
}

void PlantPicker::OnPlantClick(const HeroCfg* plant) {
  // Set first, as UpdateSelectHero reads it.
  _selectHero = plant;
  for (const Ref<GameObject>& card : _cards->GetObjs())
    card->GetComponent<ItemShowPlant>()->SelectHero(*plant);
  UpdateSelectHero();
}

}  // namespace Assets::Interface
