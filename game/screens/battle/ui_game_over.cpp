/*
 * Shows the outcome of a battle and, after a win, the rewards and stars earned. OnShow takes the
 * outcome from its first argument and looks up the level; a win then rolls the rewards into
 * _reward, lists them and sends the star rating. The payout happens later in OnClickGetBtn,
 * reached from its button or, with doubled amounts, from the callback of a reward ad. OnClose
 * drops unclaimed rewards and the doubling, so neither carries over to the next battle.
 */
#include "game/screens/battle/ui_game_over.h"

#include "client/util/debug_util.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/controllers/battle_ctrl.h"
#include "game/core/controllers/dungeon_ctrl.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/ad_helper.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/levels.h"
#include "game/core/rules/rewards.h"
#include "game/core/texts/color_const.h"
#include "game/widgets/rows/item_reward.h"

namespace Assets::Interface {
namespace {

// What the lesson on equipment has the player put on.
constexpr ItemPair kFirstWeapon{11004, 1};

// The first pass of a level pays FirstReward, a box if GetFirstBoxReward yields one, and on the
// equipment level the weapon as well. Other wins pay Reward alone.
ItemList RollRewards(const LevelCfg& level) {
  if (!GameHelper::IsFirstPassLevel(level.id)) return GameHelper::GetRewardByString(level.Reward);
  ItemList rewards = GameHelper::GetRewardByString(level.FirstReward);
  if (const std::optional<ItemPair> box = GameHelper::GetFirstBoxReward(level.FirstBox))
    rewards.push_back(*box);
  if (level.id == GameConst::EquipDungeonId) rewards.push_back(kFirstWeapon);
  return rewards;
}

// One for the win, one for speed and one for thrift.
IntList RateWin(const BattleModel& battle, const LevelCfg& level) {
  // Both limits are inclusive. With a TimeRating of 60 and a SunshineRating of 500, a win with
  // PassTime 60 and UsedSun 520 gives {1, 1, 0}.
  return {1, battle.PassTime <= static_cast<float>(level.TimeRating) ? 1 : 0,
          battle.UsedSun <= level.SunshineRating ? 1 : 0};
}

}  // namespace

void UIGameOver::ScriptGenerator() {
  const std::string lose = "root/m_goLose/beStonger/iconLine/";
  const std::string win = "root/m_goWin/settlement/";
  const std::string conditions = win + "showLabel/zw_zd_zd2_sl_dk2/";
  Bind(m_btnMask, "m_btnMask");
  Bind(m_goLose, "root/m_goLose");
  Bind(m_btnAgain, lose + "m_btnAgain");
  Bind(m_btnLvUp, lose + "m_btnLvUp");
  Bind(m_btnInborn, lose + "m_btnInborn");
  Bind(m_goWin, "root/m_goWin");
  Bind(m_gListStar, win + "m_gListStar");
  Bind(m_textCondition1, conditions + "m_textCondition1");
  Bind(m_textCondition2, conditions + "m_textCondition2");
  Bind(m_textCondition3, conditions + "m_textCondition3");
  Bind(m_goSunActive, conditions + "m_textCondition3/zw_zd_zd2_sl_ty2/m_goSunActive");
  Bind(m_gdListReward, win + "getAward/m_gdListReward");
  Bind(m_btnDouble, win + "m_btnDouble");
  Bind(m_btnGet, win + "m_btnGet");
  Bind(m_btnShare, win + "m_btnShare");

  // Handlers are attached after the binding, since they need the button members that Bind fills
  // in.
  AddButtonClick(m_btnMask, &UIGameOver::OnClickMaskBtn);
  AddButtonClick(m_btnAgain, &UIGameOver::OnClickAgainBtn);
  AddButtonClick(m_btnLvUp, &UIGameOver::OnClickLvUpBtn);
  AddButtonClick(m_btnInborn, &UIGameOver::OnClickInbornBtn);
  AddButtonClick(m_btnDouble, &UIGameOver::OnClickDoubleBtn);
  AddButtonClick(m_btnGet, &UIGameOver::OnClickGetBtn);
  AddButtonClick(m_btnShare, &UIGameOver::OnClickShareBtn);
}

void UIGameOver::OnStart() { _model = &ModelOf<BattleModel>(); }

void UIGameOver::OnShow() {
  UIManager::Instance().ShowWindow<UITop>(true);
  CommonMoveEffect(true, {});
  _win = GetArgs<bool>(0);
  m_goLose->SetActive(!_win);
  m_goWin->SetActive(_win);
  // Looked up after a loss too, because OnClickAgainBtn restarts the level through it. It has to
  // be set before UpdateWinInfo, which depends on it.
  _conf = GameDataMgr::GetDataById<LevelCfg>(_model->LevelId);
  if (_win) UpdateWinInfo();
  GameEvent::Send(GameEventId::BattleWinOrLose);
  SoundHelper::Play(_win ? CommonSoundType::Victory : CommonSoundType::Fail);
  AdHelper::ShowInterAd();
}

void UIGameOver::OnClose() {
  // Marks this showing as over, so that an ad callback still pending from it can tell that it
  // comes too late.
  ++_timesClosed;
  UIManager::Instance().ShowWindow<UICombat>(false);
  _reward.clear();
  _double = false;
}

void UIGameOver::UpdateWinInfo() {
  // Without a level entry there is nothing to roll or rate: _reward stays empty, no stars are
  // sent, and OnClickGetBtn skips the gain count.
  if (!_conf) {
    DebugUtil::LogWarning(Format(" conf is not ok  level id is {0}", _model->LevelId));
    return;
  }
  _reward = RollRewards(*_conf);
  m_gdListReward->Reload(_reward, [](Ref<GameObject> row, ItemPair reward) {
    row->GetComponent<ItemReward>()->Refresh(reward.id, reward.count);
  });
  const IntList stars = RateWin(*_model, *_conf);
  ShowStars(stars);
  DungeonCtrl::Instance().RequestUpdateDungeonStar(_conf->id, stars);
}

void UIGameOver::ShowStars(const IntList& stars) {
  SceneUtil::SetText(m_textCondition2, Format("{0}sWin", _conf->TimeRating));
  SceneUtil::SetText(m_textCondition3, Format("<{0}sWin", _conf->SunshineRating));
  const std::array conditions{m_textCondition1, m_textCondition2, m_textCondition3};
  // The lists are captured by copy, so the callback does not lean on this call's locals. Index 0
  // to 2 pairs a star with its rating and its condition text; at() throws beyond that. For {1, 1,
  // 0} the third star is hidden and its text turns white.
  m_gListStar->RefreshObjs([stars, conditions](Ref<GameObject> star, int index) {
    const bool earned = stars.at(index) != 0;
    star->SetActive(earned);
    conditions.at(index)->color = ColorConst::GetColor(earned ? ItemQuality::GREEN : ItemQuality::WHITE);
  });
  // The new texts can differ in width, so the layout is rebuilt once they are set.
  ForceRebuildContentSize(m_textCondition3->object().parent());
}

void UIGameOver::OnClickGetBtn() {
  if (!live()) return;
  // The exchange empties _reward before the first request, so a second click, or an ad callback
  // after a plain claim, finds no items to add. The loop owns the list it walks, whatever happens
  // to _reward meanwhile. With _double set, a count of 50 is added as 100.
  for (const ItemPair reward : std::exchange(_reward, {})) {
    PropsCtrl::Instance().RequestAddItem(reward.id, _double ? 2 * reward.count : reward.count, true);
  }
  if (_conf) DungeonCtrl::Instance().RequestAddGainRewardCount(_conf->id);
  OnClickBackBtn();
}

void UIGameOver::OnClickDoubleBtn() {
  // The ad may finish after the screen is destroyed, or closed and opened for another battle. If
  // it started with _timesClosed at 3 and the screen has closed since, the count is 4 and the
  // callback does nothing, so the new battle's rewards are not doubled.
  AdHelper::ShowRewardAd([self = Ref<UIGameOver>(this), timesClosed = _timesClosed] {
    if (!self || self->_timesClosed != timesClosed) return;
    self->_double = true;
    self->OnClickGetBtn();
  });
}

void UIGameOver::OnClickAgainBtn() {
  OnClickBackBtn();
  // OnClose leaves _conf in place, so the level is still known here. If its lookup failed, the
  // button only goes back.
  if (_conf) BattleCtrl::Instance().RequestStartBattle(_conf->id);
}

void UIGameOver::OnClickLvUpBtn() {
  OnClickBackBtn();
  UIManager::Instance().ShowWindow<UIPlantLevelUP>(true);
}

void UIGameOver::OnClickInbornBtn() {
  OnClickBackBtn();
  UIManager::Instance().ShowWindow<UINewInboren>(true);
}

}  // namespace Assets::Interface
