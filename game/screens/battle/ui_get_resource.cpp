/*
 * Shows the one resource group that matches the type passed in, and on confirmation plays a
 * rewarded video whose callback requests the grant. OnShow stores both arguments and UpdateInfo
 * draws from them; the sure button later reads the same stored type. Closing runs the caller's
 * callback once, whether the player went back or the video ended.
 */
#include "game/screens/battle/ui_get_resource.h"

#include "game/core/controllers/props_ctrl.h"
#include "game/core/helpers/ad_helper.h"
#include "game/core/rules/tips.h"
#include "game/core/texts/string_constant.h"

namespace Assets::Interface {

void UIGetResource::ScriptGenerator() {
  Bind(m_goGold, "root/show/m_goGold");
  Bind(m_textGoldNum, "root/show/m_goGold/m_textGoldNum");
  Bind(m_goDiamond, "root/show/m_goDiamond");
  Bind(m_textDiamondNum, "root/show/m_goDiamond/m_textDiamondNum");
  Bind(m_goSun, "root/show/m_goSun");
  Bind(m_textSunNum, "root/show/m_goSun/m_textSunNum");
  Bind(m_goSkill, "root/show/m_goSkill");
  Bind(m_btnBack, "root/btns/m_btnBack");
  Bind(m_btnSure, "root/btns/m_btnSure");
  Bind(m_textSure, "root/btns/m_btnSure/m_textSure");
  AddButtonClick(m_btnBack, &UIGetResource::OnClickBackBtn);
  AddButtonClick(m_btnSure, &UIGetResource::OnClickSureBtn);
}

void UIGetResource::OnShow() {
  CommonMoveEffect(true, {});
  _type = GetArgs<GetResType>(0);
  _callback = GetOptionalArgs<Action>(1);
  UpdateInfo();
}

// A closed offer shows no group, even to its callback.
void UIGetResource::OnClose() {
  for (const Ref<GameObject>& group : {m_goDiamond, m_goGold, m_goSkill, m_goSun}) group->SetActive(false);
  // The member is emptied before the call, so a callback stored by a new opening is not wiped, and
  // a second close runs nothing.
  if (const Action callback = std::exchange(_callback, {})) callback();
}

void UIGetResource::UpdateInfo() {
  m_goGold->SetActive(_type == GetResType::Gold);
  m_goDiamond->SetActive(_type == GetResType::Diamond);
  m_goSun->SetActive(_type == GetResType::Sun);
  m_goSkill->SetActive(_type == GetResType::Skill);
  // Both amounts are written whichever group is visible. Sun and skill have no amount to fill in
  // here.
  SceneUtil::SetText(m_textGoldNum, Format("x{0}", PropsCtrl::ResourceOfferAmount(GetResType::Gold)));
  SceneUtil::SetText(m_textDiamondNum, Format("x{0}", PropsCtrl::ResourceOfferAmount(GetResType::Diamond)));
}

void UIGetResource::OnClickSureBtn() {
  // Gold and diamonds need a remaining offer before the video starts; sun and skill skip that
  // check.
  const bool limited = _type == GetResType::Gold || _type == GetResType::Diamond;
  if (limited && !PropsCtrl::NextResourceOffer(_type)) {
    GameHelper::ShowTipMessage(StringConstant::Get(LangKey::GetResTimesLimit));
    return;
  }
  // The type is copied at the click, so the grant matches the offer that was accepted. The grant
  // does not depend on the panel; only the closing does, hence the test of self.
  AdHelper::ShowRewardAd([self = Ref<UIGetResource>(this), type = _type] {
    PropsCtrl::Instance().RequestGetResource(type);
    if (self) self->OnClickBackBtn();
  });
}

}  // namespace Assets::Interface
