// The catalogue: every plant, with the merges that it takes part in. Its optional argument runs when it
// closes, which is how a paused battle goes on.
#pragma once

#include "game/core/screens.h"
#include "game/screens/plants/plant_picker.h"

namespace Assets::Interface {

class UIPlantDrawings : public PlantPicker {
 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override;
  void OnRemove() override {}

 private:
  void UpdateSelectHero() override;
  void InitSyncItem(Ref<GameObject> row, int syncId) const;

  Action _callback;

  Ref<UIDynamicGoList> m_gdList;
  Ref<UIDynamicGoList> m_gdListDetail;
  Ref<Text> m_textPlantName;
  Ref<Button> m_btnBack;
};

}  // namespace Assets::Interface
