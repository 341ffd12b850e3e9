/*
 * Displays a single reward, either as equipment or as a plant with a line saying what was gained,
 * and offers a repeat when it came from a common or gold draw. OnShow stores the arguments first;
 * the update methods then choose the visible groups and texts from those fields alone. Repeat
 * draws go out through PropsCtrl, and closing may continue the guide before it runs the caller's
 * callback.
 */
#include "game/screens/draws/ui_award.h"

#include "client/util/static_string_helper.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/helpers/ad_helper.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/game_helper.h"
#include "game/core/texts/color_const.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/equip_look.h"
#include "game/widgets/item_look.h"
#include "game/widgets/plant_look.h"

namespace Assets::Interface {
namespace {

// Values of ItemCfg::type, each with its tag. The first tag stands for a new plant.
constexpr int kNewPlantTag = 1;
// A pile of fragments. The number is also part of the tag sprite's name, so this one picks
// item_type_2.
constexpr int kFragmentItem = 2;
// A whole plant. It keeps its own tag only when it was turned into fragments; otherwise it takes
// the new plant's tag.
constexpr int kPlantItem = 3;

// While GuideId has this value, closing the panel opens the guide at the same step.
constexpr int kStepAfterFirstDraw = 11;

}  // namespace

void UIAward::ScriptGenerator() {
  Bind(m_btnMask, "m_btnMask");
  Bind(m_goReward, "root/m_goReward");
  Bind(m_goEquip, "root/m_goReward/m_goEquip");
  Bind(m_textEquip, "root/m_goReward/m_goEquip/m_textEquip");
  Bind(m_goPlant, "root/m_goReward/m_goPlant");
  Bind(m_skeleton, "root/m_goReward/m_goPlant/m_skeleton");
  Bind(m_imgTag, "root/m_goReward/m_goPlant/m_imgTag");
  Bind(m_imgQuality, "root/m_goReward/m_goPlant/lotteryShow/m_imgQuality");
  Bind(m_textPlantName, "root/m_goReward/m_goPlant/lotteryShow/m_textPlantName");
  Bind(m_textRaceType, "root/m_goReward/m_goPlant/lotteryShow/m_textRaceType");
  Bind(m_goGet, "root/m_goReward/m_goPlant/m_goGet");
  Bind(m_textGet, "root/m_goReward/m_goPlant/m_goGet/m_textGet");
  Bind(m_imgFrag, "root/m_goReward/m_goPlant/m_goGet/m_imgFrag");
  Bind(m_goLottery, "root/m_goReward/m_goLottery");
  Bind(m_goLotteryNormal, "root/m_goReward/m_goLottery/m_goLotteryNormal");
  Bind(m_btnCommonAgain, "root/m_goReward/m_goLottery/m_goLotteryNormal/m_btnCommonAgain");
  Bind(m_goLotteryGold, "root/m_goReward/m_goLottery/m_goLotteryGold");
  Bind(m_btnGoldAgain, "root/m_goReward/m_goLottery/m_goLotteryGold/m_btnGoldAgain");

  AddButtonClick(m_btnMask, &UIAward::OnClickMaskBtn);
  AddButtonClick(m_btnCommonAgain, &UIAward::OnClickCommonAgainBtn);
  AddButtonClick(m_btnGoldAgain, &UIAward::OnClickGoldAgainBtn);
}

void UIAward::OnShow() {
  CommonMoveEffect(false, {});
  SoundHelper::Play(CommonSoundType::ObtainingRewards);
  _reward = GetArgs<ItemPair>(0);
  _lotteryId = GetOptionalArgs<int>(1);
  _isChangeFrag = GetOptionalArgs<bool>(2);
  _callBack = GetOptionalArgs<Action>(3);
  UpdateRewardInfo();
  UpdateLotteryInfo();
  // Comes last because the gain line's text and icon, set above, change the size of what is laid
  // out.
  ForceRebuildContentSize(m_goGet);
}

void UIAward::OnClose() {
  if (ModelOf<RoleModel>().GuideId == kStepAfterFirstDraw) {
    UIManager::Instance().ShowWindow<UIGuide>(true, kStepAfterFirstDraw);
  }
  // Runs after the guide has been asked for. Emptying the member first keeps it from running again
  // on a later close.
  if (const Action callBack = std::exchange(_callBack, {})) callBack();
}

void UIAward::UpdateRewardInfo() {
  // Exactly one of the two groups is shown, so whatever an earlier reward left in the other stays
  // hidden.
  const bool isEquip = GameHelper::IsEquip(_reward.id);
  m_goEquip->SetActive(isEquip);
  m_goPlant->SetActive(!isEquip);
  if (isEquip) {
    UpdateEquipInfo();
  } else {
    UpdatePlantInfo();
  }
}

void UIAward::UpdatePlantInfo() {
  // The reward's id names an item, and the plant is found through that item's HeroID. Both rows
  // are required, so any reward that is not equipment must belong to a plant.
  const auto& item = GameDataMgr::Require<ItemCfg>(_reward.id);
  const auto& plant = GameDataMgr::Require<HeroCfg>(item.HeroID);
  PlantLook::ShowWreath(*_assetLoader, m_imgQuality, plant);
  UpdateGainLine(item, plant);
  SceneUtil::SetText(m_textPlantName, PlantLook::ColouredName(plant));
  SceneUtil::SetText(m_textRaceType, PlantLook::Race(plant));
  LoadSkeleton(plant);
}

// Three cases meet here. A plant item (type 3) that was not converted gets tag 1, no fragment icon
// and the new plant line. The same item with _isChangeFrag set gets tag 3, the icon and the
// plant's fragment count. A fragment item (type 2) gets tag 2, the icon and the reward's own
// count.
void UIAward::UpdateGainLine(const ItemCfg& item, const HeroCfg& plant) {
  const bool isPlant = item.type == kPlantItem;
  const bool isNew = isPlant && !_isChangeFrag;
  m_imgFrag->object().SetActive(item.type == kFragmentItem || (isPlant && _isChangeFrag));
  _assetLoader->SetSpriteAsync(m_imgTag, AtlasConstant::Text,
                               Format("item_type_{0}", isNew ? kNewPlantTag : item.type));
  // A new plant has no fragments to count, so the icon and number below are skipped.
  if (isNew) return SceneUtil::SetText(m_textGet, StringConstant::Get(LangKey::GainNewPlant));

  ItemLook::ShowIcon(*_assetLoader, m_imgFrag, item);
  // For a converted plant the reward's count is a number of plants, so the number of fragments has
  // to come from the plant's ChangeFragment.
  const int fragments = isPlant ? ItemPair::From(plant.ChangeFragment).count : _reward.count;
  SceneUtil::SetText(m_textGet, StringConstant::GetFormat(
                                    isPlant ? LangKey::PlantChangeFrag : LangKey::GainPiece, fragments));
}

void UIAward::LoadSkeleton(const HeroCfg& plant) {
  // The earlier load is cancelled first, so a slow one cannot finish late and put the previous
  // plant's figure in place of this one.
  _figureLoad.Cancel();
  _figureLoad = PlantLook::ShowFigure(m_skeleton, _assetLoader.get(), plant.Model);
}

void UIAward::UpdateEquipInfo() {
  // For equipment the reward's id is the key of the equipment row itself, with no item row in
  // between.
  const auto& piece = GameDataMgr::Require<EquipCfg>(_reward.id);
  EquipLook::ShowCell(*_assetLoader, m_goEquip, &piece);
  SceneUtil::SetText(m_textEquip, ColorConst::Text(GameHelper::GetEquipQuality(piece.Quality),
                                                   StaticStringHelper::GetValue(piece.Name)));
}

void UIAward::UpdateLotteryInfo() {
  // An id outside the common and gold pairs leaves both groups hidden, so no repeat is offered.
  const bool common = _lotteryId == DrawConstant::NormalEquip || _lotteryId == DrawConstant::NormalPlantId;
  m_goLotteryNormal->SetActive(common);
  if (common)
    SceneUtil::SetChildText(m_btnCommonAgain->gameObject(), "price", GameHelper::GetDrawCostById(_lotteryId));
  m_goLotteryGold->SetActive(_lotteryId == DrawConstant::GoldEquip ||
                             _lotteryId == DrawConstant::GoldPlantId);
}

// Short of diamonds, the request opens the offer of them instead.
void UIAward::OnClickCommonAgainBtn() {
  // The panel is closed before the request, so whatever the request opens comes after the close.
  OnClickBackBtn();
  PropsCtrl::Instance().RequestDraw(_lotteryId);
}

void UIAward::OnClickGoldAgainBtn() {
  // The current reward stays on show until the callback runs. The draw id is copied at the click
  // and the window is closed through UIManager, so the callback never touches this panel's
  // members.
  AdHelper::ShowRewardAd([drawId = _lotteryId] {
    PropsCtrl::Instance().RequestDraw(drawId);
    UIManager::Instance().ShowWindow<UIAward>(false);
  });
}

}  // namespace Assets::Interface
