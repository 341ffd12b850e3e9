// Presents one reward: a plant, its fragments or a piece of equipment. Whoever opens it has already granted
// that. After a common or a gold draw it offers another.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "engine/ui/skeleton_view.h"
#include "game/core/config/rows.h"
#include "game/core/data/item_pair.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class UIAward : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override;
  void OnRemove() override {}

 private:
  void UpdateRewardInfo();
  void UpdatePlantInfo();
  void UpdateGainLine(const ItemCfg& item, const HeroCfg& plant);
  void LoadSkeleton(const HeroCfg& plant);
  void UpdateEquipInfo();
  void UpdateLotteryInfo();

  void OnClickCommonAgainBtn();
  void OnClickGoldAgainBtn();

  ItemPair _reward;
  int _lotteryId = 0;  // 0 for a reward that is not from a draw.
  bool _isChangeFrag = false;
  Action _callBack;
  Task<> _figureLoad;

  Ref<Button> m_btnMask;
  Ref<GameObject> m_goReward;
  Ref<GameObject> m_goEquip;
  Ref<Text> m_textEquip;
  Ref<GameObject> m_goPlant;
  Ref<SkeletonView> m_skeleton;
  Ref<Image> m_imgTag;
  Ref<Image> m_imgQuality;
  Ref<Text> m_textPlantName;
  Ref<Text> m_textRaceType;
  Ref<GameObject> m_goGet;
  Ref<Text> m_textGet;
  Ref<Image> m_imgFrag;
  Ref<GameObject> m_goLottery;
  Ref<GameObject> m_goLotteryNormal;
  Ref<Button> m_btnCommonAgain;
  Ref<GameObject> m_goLotteryGold;
  Ref<Button> m_btnGoldAgain;
};

}  // namespace Assets::Interface
