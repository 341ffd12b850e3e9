/*
 * Shows a plant's card with its summon cost and how many may still be placed. Enabled must run
 * before Refresh, as it fetches the model that the counts come from. SelectHero takes the plant
 * that was chosen, which may be another card's, and a rewarded ad leads to GrantPlacement, which
 * adds to the limit and redraws the count.
 */
#include "game/widgets/rows/item_plant_choose.h"

#include "game/core/helpers/ad_helper.h"
#include "game/core/models/game_mgr.h"
#include "game/core/texts/color_const.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/plant_look.h"

namespace Assets::Interface::item {
namespace {

constexpr std::string_view kIconPath = "showPlant/m_imgBg/m_imgIcon";

}  // namespace

Ref<UIItemDrag> ItemPlantChoose::DragSourceOf(Ref<GameObject> card) {
  return FindChildComponent<UIItemDrag>(card, kIconPath);
}

void ItemPlantChoose::ScriptGenerator() {
  Bind(m_imgBg, "showPlant/m_imgBg");
  Bind(m_imgIcon, kIconPath);
  Bind(m_imgFrame, "showPlant/m_imgBg/m_imgFrame");
  Bind(m_textLimitNum, "showPlant/m_imgBg/m_textLimitNum");
  Bind(m_textSumCost, "showPlant/sunConsume/m_textSumCost");
  Bind(m_goLock, "m_goLock");
  Bind(m_goChoose, "m_goChoose");
  Bind(m_goTip, "tipAndBtn/m_goTip");
  Bind(m_btnTry, "tipAndBtn/m_btnTry");
  AddButtonClick(m_btnTry, [this] { OnClickTryBtn(); });
}

void ItemPlantChoose::Enabled() { _model = &ModelOf<BattleModel>(); }

void ItemPlantChoose::Refresh(const HeroCfg& conf, int index) {
  Index = index;
  Conf = &conf;
  PlantLook::ShowIcon(*_assetLoader, m_imgIcon, conf,
                      [this] { m_imgIcon->object().SetLocalScale(Conf->ModelScale); });
  PlantLook::ShowCard(*_assetLoader, m_imgBg, m_imgFrame, conf);
  SceneUtil::SetText(m_textSumCost, conf.SummonCost);
  UpdatePlantCount();
}

void ItemPlantChoose::UpdatePlantCount() {
  const int remain = _model->GetRemainPlantCount(Conf->id);
  const int limit = _model->GetLimitPlantCount(Conf->id);
  SceneUtil::SetText(m_textLimitNum, "{0}/{1}", remain, limit);
  m_textLimitNum->color = ColorConst::GetColor(remain != 0 ? ItemQuality::GREEN : ItemQuality::RED);
  // At 0/3 the card cannot be dragged but is not locked; the lock is for a limit of 0.
  DragSourceOf(gameObject())->SetEnabled(remain > 0);
  m_goLock->SetActive(limit == 0);
}

void ItemPlantChoose::SelectHero(const HeroCfg& conf) {
  // Compares addresses, so the caller must pass the very row given to Refresh and not a copy.
  const bool chosen = &conf == Conf;
  const bool locked = _model->GetLimitPlantCount(conf.id) == 0;
  m_goChoose->SetActive(chosen);
  if (!chosen) {
    m_btnTry->object().SetActive(false);
  } else if (locked || _model->GetRemainPlantCount(conf.id) == 0) {
    m_btnTry->object().SetActive(true);
    // A locked plant has a limit of 0 and offers TryOne; one that is used up, such as 0/3, offers
    // OneMore.
    SceneUtil::SetButtonText(m_btnTry, StringConstant::Get(locked ? LangKey::TryOne : LangKey::OneMore));
  }
}

void ItemPlantChoose::Reset() {
  ShowTip(false);
  m_btnTry->object().SetActive(false);
  UnSelect();
}

void ItemPlantChoose::OnClickTryBtn() {
  AdHelper::ShowRewardAd([self = Ref<ItemPlantChoose>(this)] {
    // The ad may end after the card is gone, so the reference is tested before use.
    if (self) self->GrantPlacement();
  });
}

void ItemPlantChoose::GrantPlacement() {
  _model->AddLimitPlant(Conf->id);
  UpdatePlantCount();
  m_btnTry->object().SetActive(false);
}

}  // namespace Assets::Interface::item
