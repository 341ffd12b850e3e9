// A reward of the level pass, with the stretch of track that follows it. It is locked, ready, open to a
// second claim for videos, or done.
#pragma once

#include "game/core/config/progress_rows.h"
#include "game/widgets/item_base.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface::item {

class ItemSummerItem : public ItemBase {
 public:
  // `process` is how full its stretch is, from 0 to 1.
  void Refresh(const BattlePassCfg& conf, int index, float process);

  // Its place on the track, from 0.
  int Index = 0;

 protected:
  void ScriptGenerator() override;
  void Enabled() override;
  void Disabled() override;

 private:
  void UpdateItemPosition();
  void UpdateRewardStatus();

  void OnClickGainBtn();
  void OnClickAgainBtn();
  void OnPassLevelRewardGain(int id);
  void OnPassLevelAgainGain(int id) { OnPassLevelRewardGain(id); }

  const BattlePassCfg* _conf = nullptr;

  Ref<Image> m_imgProcess;
  Ref<Text> m_textStar;
  Ref<GameObject> m_goItem;
  Ref<Image> m_imgFrame;
  Ref<GameObject> m_goLight;
  Ref<Image> m_imgIcon;
  Ref<Text> m_textCount;
  Ref<GameObject> m_goDone;
  Ref<Button> m_btnGain;
  Ref<UIGoList> m_gListState;  // A child for each RewardStatus.
  Ref<Button> m_btnAgain;
  Ref<Text> m_textAgainNum;
};

}  // namespace Assets::Interface::item
