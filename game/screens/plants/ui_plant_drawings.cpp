/*
 * Fills the card list in catalogue mode on show; each choice, the first included, then puts the
 * plant's name and one row per EvolutionaryDisplay id in the detail list, and closing runs the
 * stored callback.
 */
#include "game/screens/plants/ui_plant_drawings.h"

#include "engine/ui/scroll_view.h"
#include "game/core/rules/plants.h"
#include "game/widgets/rows/item_hero_sync.h"
#include "game/widgets/rows/item_show_plant.h"

namespace Assets::Interface {

void UIPlantDrawings::ScriptGenerator() {
  Bind(m_gdList, "m_gdList");
  Bind(m_gdListDetail, "m_gdListDetail");
  Bind(m_textPlantName, "m_gdListDetail/zw_zd_tj_dk5/m_textPlantName");
  Bind(m_btnBack, "m_btnBack");

  m_btnBack->onClick.AddListener(this, [this] { OnClickBackBtn(); });
}

void UIPlantDrawings::OnShow() {
  _callback = GetOptionalArgs<Action>(0);
  UpdateShowPlantList(m_gdList, ItemShowPlant::kCatalogueMode);
}

void UIPlantDrawings::OnClose() {
  // The member is emptied before the call, so the callback runs at most once for each showing.
  if (const Action callback = std::exchange(_callback, {})) callback();
}

void UIPlantDrawings::UpdateSelectHero() {
  SceneUtil::SetText(m_textPlantName, _selectHero->Name);
  m_gdListDetail->Reload(_selectHero->EvolutionaryDisplay,
                         [this](Ref<GameObject> row, int syncId) { InitSyncItem(row, syncId); });
  // Set anew after each reload, so that one plant's rows do not open at the scroll position left
  // by another's.
  m_gdListDetail->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(1);
}

void UIPlantDrawings::InitSyncItem(Ref<GameObject> row, int syncId) const {
  row->GetComponent<ItemHeroSync>()->Refresh(syncId, GameHelper::GetPlantLevel(_selectHero->id));
}

}  // namespace Assets::Interface
