// A plant's card on the battle screen: its price in sun, the placements it has left, and a video for one
// more.
#pragma once

#include "game/core/config/unit_rows.h"
#include "game/core/models/battle_model.h"
#include "game/widgets/item_base.h"
#include "game/widgets/ui_item_drag.h"

namespace Assets::Interface::item {

class ItemPlantChoose : public ItemBase {
 public:
  // Of a card, or of a copy of one.
  static Ref<UIItemDrag> DragSourceOf(Ref<GameObject> card);

  void Refresh(const HeroCfg& conf, int index);
  // A card with no placements left cannot be dragged.
  void UpdatePlantCount();

  // Marks this card when `conf` is its plant, and then offers the video if it is spent or locked.
  void SelectHero(const HeroCfg& conf);
  void UnSelect() { m_goChoose->SetActive(false); }
  // The mark that it would merge with the selected plant.
  void ShowTip(bool show) { m_goTip->SetActive(show); }
  bool IsTipShow() const { return m_goTip->activeSelf(); }
  void Reset();

  int Index = 0;
  const HeroCfg* Conf = nullptr;
  // It would merge, even while its mark is scrolled out of view and hidden.
  bool TipShow = false;

 protected:
  void ScriptGenerator() override;
  void Enabled() override;

 private:
  void OnClickTryBtn();
  void GrantPlacement();

  BattleModel* _model = nullptr;
  Ref<Image> m_imgBg;
  Ref<Image> m_imgIcon;
  Ref<Image> m_imgFrame;
  Ref<Text> m_textLimitNum;
  Ref<Text> m_textSumCost;
  Ref<GameObject> m_goLock;
  Ref<GameObject> m_goChoose;
  Ref<GameObject> m_goTip;
  Ref<Button> m_btnTry;
};

}  // namespace Assets::Interface::item
