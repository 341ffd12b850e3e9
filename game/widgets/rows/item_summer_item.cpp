/*
 * Shows one reward of the pass and sends the player's claims for it. Refresh stores the row and
 * draws the fixed parts; the state is always read afresh from GameHelper, so the card keeps no
 * copy that could grow stale. Clicks go to RoleCtrl, and the two claim events bring the card back
 * to UpdateRewardStatus.
 */
#include "game/widgets/rows/item_summer_item.h"

#include <cmath>

#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/role_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/ad_helper.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/levels.h"
#include "game/widgets/item_look.h"

namespace Assets::Interface::item {

void ItemSummerItem::ScriptGenerator() {
  Bind(m_imgProcess, "m_imgProcess");
  Bind(m_textStar, "point/m_textStar");
  Bind(m_goItem, "m_goItem");
  Bind(m_imgFrame, "m_goItem/m_imgFrame");
  Bind(m_goLight, "m_goItem/m_imgFrame/m_goLight");
  Bind(m_imgIcon, "m_goItem/m_imgFrame/m_imgIcon");
  Bind(m_textCount, "m_goItem/m_imgFrame/m_textCount");
  Bind(m_goDone, "m_goItem/m_imgFrame/m_goDone");
  Bind(m_btnGain, "m_goItem/m_imgFrame/m_btnGain");
  Bind(m_gListState, "m_goItem/m_gListState");
  Bind(m_btnAgain, "m_goItem/m_gListState/m_btnAgain");
  Bind(m_textAgainNum, "m_goItem/m_gListState/m_btnAgain/m_textAgainNum");

  AddButtonClick(m_btnGain, [this] { OnClickGainBtn(); });
  AddButtonClick(m_btnAgain, [this] { OnClickAgainBtn(); });
}

void ItemSummerItem::Enabled() {
  GameEvent::AddEventListener(GameEventId::PassLevelRewardGain,
                              {this, &ItemSummerItem::OnPassLevelRewardGain});
  GameEvent::AddEventListener(GameEventId::PassLevelAgainGain, {this, &ItemSummerItem::OnPassLevelAgainGain});
}

// Mirrors Enabled pair for pair, so that a disabled card hears no claims and one enabled again is
// registered once.
void ItemSummerItem::Disabled() {
  GameEvent::RemoveEventListener(GameEventId::PassLevelRewardGain,
                                 {this, &ItemSummerItem::OnPassLevelRewardGain});
  GameEvent::RemoveEventListener(GameEventId::PassLevelAgainGain,
                                 {this, &ItemSummerItem::OnPassLevelAgainGain});
}

void ItemSummerItem::Refresh(const BattlePassCfg& conf, int index, float process) {
  Index = index;
  _conf = &conf;
  const ItemPair reward = ItemPair::From(conf.Reward);
  SceneUtil::SetText(m_textCount, reward.count);
  SceneUtil::SetText(m_textStar, conf.NeedStar);
  // Needs Index, which is set above.
  UpdateItemPosition();
  const auto& item = GameDataMgr::Require<ItemCfg>(reward.id);
  ItemLook::ShowIcon(*_assetLoader, m_imgIcon, item);
  ItemLook::ShowFrame(*_assetLoader, FindChildComponent<Image>(m_imgFrame->gameObject(), "face"),
                      item.Quality);
  m_imgProcess->fillAmount = process;
  UpdateRewardStatus();
}

// The rewards zig-zag along the track, the first below it.
void ItemSummerItem::UpdateItemPosition() {
  const Vec2 place = m_goItem->localPosition();
  // Taking the absolute value first makes this repeatable when a card is reused: from a y of 80 or
  // -80 alike, index 0 gives -80 and index 1 gives 80.
  m_goItem->SetLocalPosition({place.x, Index % 2 == 1 ? std::abs(place.y) : -std::abs(place.y)});
}

void ItemSummerItem::UpdateRewardStatus() {
  const RewardStatus status = GameHelper::GetPassRewardStatus(_conf->id);
  // The numeric value of the status picks the child, so the order of the children in the template
  // must follow the enum.
  m_gListState->SetShow(static_cast<int>(status));
  if (status == RewardStatus::Again) {
    const int watched = ValueOf(ModelOf<RoleModel>().GainAgainCount, _conf->id);
    SceneUtil::SetText(m_textAgainNum, Format("({0}/{1})", watched, _conf->AgainReciveVideoNum));
  }
  m_goLight->SetActive(status == RewardStatus::Ok);
  m_goDone->SetActive(status == RewardStatus::Done);
}

void ItemSummerItem::OnClickGainBtn() {
  // The button does not depend on the state being drawn, so a click on a locked or claimed reward
  // ends here.
  if (GameHelper::GetPassRewardStatus(_conf->id) == RewardStatus::Ok)
    RoleCtrl::Instance().RequestGainPassReward(_conf->id);
}

void ItemSummerItem::OnClickAgainBtn() {
  // The id is copied and the card held by Ref, because the card may be destroyed while the video
  // plays. The claim is still sent then, and only the redraw is skipped.
  AdHelper::ShowRewardAd([self = Ref<ItemSummerItem>(this), id = _conf->id] {
    RoleCtrl::Instance().RequestAgainPassReward(id);
    // Only the last video is announced by an event.
    if (self) self->UpdateRewardStatus();
  });
}

void ItemSummerItem::OnPassLevelRewardGain(int id) {
  // Every enabled card hears the event, whichever reward was claimed. _conf is null until the
  // first Refresh.
  if (_conf && id == _conf->id) UpdateRewardStatus();
}

}  // namespace Assets::Interface::item
