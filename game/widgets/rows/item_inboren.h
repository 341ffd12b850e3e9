// A level's talents and the multiplier that doubles them. Each is bought from a tip that a tap on it opens.
#pragma once

#include <vector>

#include "engine/ui/skeleton_view.h"
#include "game/core/config/rows.h"
#include "game/core/constants/enums.h"
#include "game/core/data/item_pair.h"
#include "game/core/models/plant_model.h"
#include "game/widgets/item_base.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface::item {

class ItemInboren : public ItemBase {
 public:
  // The one open tip of all the rows, if any.
  static Ref<GameObject>& CurrentTip();
  static void HideCurrentTips();

  void ScrollCellIndex(const LevelCfg& conf);
  void Receive(std::string_view operation, const std::any& argument) override;

 protected:
  void ScriptGenerator() override;
  void Enabled() override;
  void Disabled() override;

 private:
  bool IsLevelWon() const;
  bool IsInTurn(int talentId) const;
  const InbornMultipleCfg& multiplier() const;
  // -1 for a talent of another level.
  int GetInBornActiveIndex(int id) const;

  void UpdateInBornInfo();
  void InitInBornItem(Ref<GameObject> slot, int index);
  void MarkNextTalent() const;
  void FillRateBars(float amount) const;

  // Gives the tip's layout, which so far tells only whether the level is still to be won.
  Ref<GameObject> OpenTip(Ref<GameObject> tip) const;
  void Offer(Ref<GameObject> layout, const IntList& price, GetResType currency, Action buy);
  void ShowPrice() const;
  void ShowInbornTips(Ref<GameObject> slot, const NewInbornCfg& talent);
  void ShowInBornRateTips();

  void OnClickRateActiveBtn();
  void OnInBornActive(int id);
  void OnLevelAttrActive(int id);
  // A video may pay for what an open tip offers.
  void OnMoneyChange(int /*id*/, int64_t /*change*/) { ShowPrice(); }

  const LevelCfg* _conf = nullptr;
  std::vector<const NewInbornCfg*> _inbornList;
  const PlantModel* _model = nullptr;
  // Of the last offer.
  Ref<GameObject> _buyButton;
  ItemPair _price;

  Ref<Image> m_imgProcess;
  Ref<UIGoList> m_gListRate;
  Ref<UIGoList> m_gList;
  Ref<Button> m_btnRateActive;
  Ref<GameObject> m_goRateActive;
  Ref<SkeletonView> m_skeletonMulti;
  Ref<GameObject> m_goRateTip;
  Ref<Text> m_textLevel;
};

}  // namespace Assets::Interface::item
