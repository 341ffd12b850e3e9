/*
 * Shows the reward of each sign-in day and the buttons that fit the selected one. OnShow loads the
 * config rows first, then selects today, then waits for the SignOk event. RoleModel knows what is
 * signed and how many videos were watched, _selectIndex knows the selected day, and
 * UpdateButtonStatus works out the buttons from both. Signing goes straight to RoleCtrl, while
 * earning a reward again goes through a video first.
 */
#include "game/screens/home/ui_sign.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/role_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/ad_helper.h"
#include "game/core/helpers/containers.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/tips.h"
#include "game/core/texts/string_constant.h"

namespace Assets::Interface {
namespace {

constexpr int kMoneyType = 1;
constexpr int kPackType = 9;

// Money and packs are told by their count, anything else by its name and quality.
void ShowReward(AssetLoader& loader, Ref<GameObject> row, ItemPair reward) {
  const auto& conf = GameDataMgr::Require<ItemCfg>(reward.id);
  const bool counted = conf.type == kMoneyType || conf.type == kPackType;
  SceneUtil::SetChildText(row, "none/namePz/name", counted ? Format("x{0}", reward.count) : conf.Name);
  if (counted) return;
  loader.SetSpriteAsync(SceneUtil::FindChildComponent<Image>(row, "none/namePz/pz"),
                        AtlasConstant::QualityFrame, Format("zw_ty_pz{0}", conf.Quality));
}

}  // namespace

void UISign::ScriptGenerator() {
  Bind(m_gList, "root/m_gList");
  Bind(m_btnSign, "root/m_btnSign");
  Bind(m_btnAgain, "root/m_btnAgain");
  Bind(m_textAgainNum, "root/m_btnAgain/m_textAgainNum");
  Bind(m_btnBack, "root/m_btnBack");
  Bind(m_goAllGet, "root/m_goAllGet");

  AddButtonClick(m_btnSign, &UISign::OnClickSignBtn);
  AddButtonClick(m_btnAgain, &UISign::OnClickAgainBtn);
  AddButtonClick(m_btnBack, &UISign::OnClickBackBtn);
}

void UISign::OnStart() { _model = &ModelOf<RoleModel>(); }

void UISign::OnShow() {
  CommonMoveEffect(false, {});
  UpdateSignInfo();
  OnSignItemClick(Today());
  AddShowProgressEvent(GameEventId::SignOk, {this, &UISign::OnSignOk});
}

void UISign::UpdateSignInfo() {
  _confList = GameDataMgr::GetList<LoginRewards>();
  // A row's index is its day, so the lowest id must come first to be day 0.
  MiscHelper::SortByFunc(_confList, [](const LoginRewards* conf) { return conf->id; });
  m_gList->RefreshObjs([this](Ref<GameObject> row, int day) { InitSignItem(row, day); });
}

void UISign::InitSignItem(Ref<GameObject> row, int day) {
  const LoginRewards& conf = *_confList.at(day);
  // Once a day is signed, its row shows what the videos would earn instead of the first reward.
  ShowReward(*_assetLoader, row, ItemPair::From(IsSigned(day) ? conf.AgainRecive : conf.Reward));
  row->Child("end")->SetActive(IsSigned(day) && !HasVideosLeft(day));
  AddButtonClick(row, &UISign::OnSignItemClick, day);
}

void UISign::OnSignItemClick(int day) {
  // Today and earlier days can be selected. A later day only brings a tip, and the selection stays
  // as it was.
  if (day > Today()) {
    GameHelper::ShowTipMessage(StringConstant::Get(LangKey::SignTimeNotOk));
    return;
  }
  _selectIndex = day;
  // Today() can lie past the last row: with seven rows, seven days signed and none signed today,
  // it is 7. No row is marked then.
  for (int i = 0; i < m_gList->count(); ++i) m_gList->At(i)->Child("choose")->SetActive(i == day);
  UpdateButtonStatus();
}

void UISign::UpdateButtonStatus() {
  for (int day = 0; day < m_gList->count(); ++day)
    m_gList->At(day)->Child("signed")->SetActive(IsSigned(day));
  // Visible until today is signed; "complete" shows on it when CanSign refuses.
  m_btnSign->object().SetActive(!_model->SignDay);
  m_btnSign->object().Child("complete")->SetActive(!_model->CanSign());

  // IsSigned must be asked first. It is false for a day without a config row, which keeps
  // HasVideosLeft from indexing past the end of _confList.
  const bool again = IsSigned(_selectIndex) && HasVideosLeft(_selectIndex);
  m_btnAgain->object().SetActive(again);
  FindChild("root/hint")->SetActive(_model->SignDay && !again);  // In place of both buttons.
  if (!again) return;
  // One video watched out of three reads "(1/3)".
  SceneUtil::SetText(m_textAgainNum, Format("({0}/{1})", VideosWatched(_selectIndex),
                                            _confList[_selectIndex]->AgainReciveVideoNum));
}

void UISign::OnClickSignBtn() { RoleCtrl::Instance().RequestSign(); }

void UISign::OnClickAgainBtn() {
  // The day is copied at the tap, so selecting another row before the callback runs does not
  // change which day is requested.
  AdHelper::ShowRewardAd([day = _selectIndex] { RoleCtrl::Instance().RequestSignAgain(day); });
}

}  // namespace Assets::Interface
