/*
 * Fills the screen before the fight and keeps its selections in step. Prepare_Enter builds the
 * zombie preview, the plant cards and the star conditions; later taps and drags go through
 * OnPlantChooseClick and OnSelectItemPlantClick, so that choosing a card deselects the plants and
 * the reverse. Merge marks are worked out for one plant and kept in TipShow on the cards, which
 * the scroll checks read to decide where a mark appears.
 */
#include "game/battle/screen/item_zombie_preview.h"
#include "game/battle/screen/ui_combat.h"
#include "game/battle/units/item_plant.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/helpers/containers.h"
#include "game/core/rules/game_helper.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/plant_look.h"

namespace Assets::Interface {
namespace {

// Monster id to count, over all waves.
CountMap ZombiesOf(const LevelCfg& level) {
  std::vector<CountMap> waves;
  for (const int id : level.LevelConfiguration) {
    waves.push_back(GameHelper::GetMonsterMap(GameDataMgr::GetDataById<LevelConfiguration>(id)));
  }
  // Counts of the same id add up: 3 of a kind in one wave and 2 in another give one entry of 5.
  return MiscHelper::MergeDict(std::plus<>(), waves);
}

// Those that the player owns come first.
std::vector<const HeroCfg*> CardPlants() {
  std::vector<const HeroCfg*> plants = PlantLook::Listed();
  // Stable, so that owned and unowned plants each keep their order from Listed().
  std::stable_partition(plants.begin(), plants.end(),
                        [](const HeroCfg* plant) { return GameHelper::IsPlantOpen(plant->id); });
  return plants;
}

std::string StarCondition(const LevelCfg& level, int index) {
  std::string win = StringConstant::Get(LangKey::Win);
  switch (index) {
    case 0: return win;
    case 1: return Format("{0}S {1}", level.TimeRating, win);
    default: return Format("<{0}", level.SunshineRating);
  }
}

}  // namespace

void UICombat::Prepare_Enter() {
  UpdateGoldNum();
  m_goSum->SetActive(true);
  m_goMoney->SetActive(false);
  LoadZombiePreview();
  LoadChoosePlants();
  LoadTopCondition();
  CheckIfHaveSuperPlant();
  // Needs the cards that LoadChoosePlants has made, because it sets their drag flags.
  UpdateSumNum();
}

void UICombat::LoadZombiePreview() {
  m_gdList->Reload(MiscHelper::Dict2TupleList(ZombiesOf(*_conf)),
                   [](Ref<GameObject> row, std::pair<int, int> kind) {
                     row->GetComponent<ItemZombiePreview>()->Refresh(kind.first, kind.second);
                   });
}

void UICombat::LoadChoosePlants() {
  m_gdListPlantChoose->Reload(CardPlants(), [this](Ref<GameObject> go, const HeroCfg* conf, int index) {
    InitPlantChooseItem(go, *conf, index);
  });
}

void UICombat::InitPlantChooseItem(Ref<GameObject> go, const HeroCfg& conf, int index) {
  go->SetName(Format("plant_{0}", index));  // The tutorial finds it by this name.
  const Ref<ItemPlantChoose> card = go->GetComponent<ItemPlantChoose>();
  card->Refresh(conf, index);
  // std::cref passes the config row itself and not a copy, so the row has to outlive the click
  // handler.
  AddButtonClick(go, &UICombat::OnPlantChooseClick, std::cref(conf));
  const Ref<UIItemDrag> source = ItemPlantChoose::DragSourceOf(go);
  source->BeginDragDelegate = [this, card](Vec2, const PointerEvent&) { OnDragCardBegin(card); };
  source->EndDragDelegate = [this, card](Vec2 position, const PointerEvent&) {
    OnDragCardEnd(card, position);
  };
}

std::vector<Ref<ItemPlantChoose>> UICombat::Cards() const {
  std::vector<Ref<ItemPlantChoose>> cards;
  m_gdListPlantChoose->OperationAll(
      [&](Ref<GameObject> go, int) { cards.push_back(go->GetComponent<ItemPlantChoose>()); });
  return cards;
}

void UICombat::LoadTopCondition() {
  m_gListCondition->RefreshObjs([this](Ref<GameObject> go, int index) {
    SceneUtil::SetChildText(go, "text", StarCondition(*_conf, index));
  });
}

void UICombat::CheckIfHaveSuperPlant() {
  if (GameHelper::GetCurrentSuperPlant() > 0) {
    UIManager::Instance().ShowWindow<UISuperPlant>(true, GameHelper::GetBattleDungeonId());
  }
}

void UICombat::UpdateSumNum() {
  SceneUtil::SetText(m_textSum, _model->RemainSun);
  for (const Ref<ItemPlantChoose>& card : Cards()) {
    // Sun equal to the cost is enough: with 50 left, the flag is true for a cost of 50 and false
    // for 51. It goes stale when RemainSun changes, until this runs again.
    ItemPlantChoose::DragSourceOf(card->gameObject())->drag = _model->RemainSun >= card->Conf->SummonCost;
  }
}

void UICombat::OnClickAddSunBtn() { UIManager::Instance().ShowWindow<UIGetResource>(true, GetResType::Sun); }

void UICombat::OnPlantChooseClick(const HeroCfg& conf) {
  // The cards can still be touched while they slide away.
  if (fighting()) return;
  for (const Ref<ItemPlantChoose>& card : Cards()) card->SelectHero(conf);
  m_goPlantTip->SetActive(true);
  UpdateSelectTipsPlantChoose(conf);
  // With a card chosen, the empty selection leaves no plant on the board selected.
  for (const auto& [cell, placed] : _plantMap) placed->SelectHero({});
}

void UICombat::OnSelectItemPlantClick(Ref<ItemPlant> plant) {
  UpdateAllComposeInfoByPlant(plant);
  for (const Ref<ItemPlantChoose>& card : Cards()) card->UnSelect();
  UpdateSelectTipsPlantChoose(plant->GetHeroConf());
  for (const auto& [cell, placed] : _plantMap) placed->SelectHero(plant);
}

void UICombat::UpdateSelectTipsPlantChoose(const HeroCfg& conf) {
  SceneUtil::SetText(m_textName, conf.Name);
  // A plant level of 0 is looked up as 1, so that the tip can describe the first level.
  const HeroLevel* level =
      GameDataMgr::GetHeroLevel(conf.id, std::max(1, GameHelper::GetPlantLevel(conf.id)));
  SceneUtil::SetText(m_textSill, GameHelper::GetFinalSkillDesc(level ? PlantLook::SkillOf(*level) : nullptr));
  // Comes after both texts are set, since the layout has to be rebuilt around their new length.
  ForceRebuildContentSize(m_goPlantTip);
}

void UICombat::UpdateAllComposeInfoByPlant(Ref<ItemPlant> plant) {
  const IntList partners = GameHelper::GetAllCanComposeHeroInBaseType(plant->GetHeroId());
  for (const Ref<ItemPlantChoose>& card : Cards()) {
    card->TipShow = Contains(partners, card->Conf->id);
    // Shows the mark as if the card were in view; CheckLeftRightTipStatus then hides those that
    // are scrolled away.
    card->ShowTip(card->TipShow);
  }
  CheckLeftRightTipStatus();
}

void UICombat::CheckLeftRightTipStatus() {
  CheckOneSideTipStatus(true);
  CheckOneSideTipStatus(false);
}

// A merge mark that is scrolled out of view shows at that end of the strip instead.
void UICombat::CheckOneSideTipStatus(bool left) {
  // The lists run in parallel: thresholds[i] belongs to the card at indexes[i], so both need the
  // same length.
  const auto& indexes = left ? GameConst::LeftHideIndex : GameConst::RightHideIndex;
  const auto& thresholds = left ? GameConst::LeftHideX : GameConst::RightHideX;
  const std::vector<Ref<ItemPlantChoose>> cards = Cards();
  const float scroll = m_gdListPlantChoose->content->localPosition().x;
  bool anyHidden = false;
  for (size_t i = 0; i < indexes.size(); ++i) {
    // With too few cards for this index there is no card, and the entry is skipped.
    const Ref<ItemPlantChoose> card = ValueAt(cards, indexes[i]);
    if (!card || !card->TipShow) continue;
    const auto threshold = static_cast<float>(thresholds[i]);
    // The content's x falls as the strip scrolls on. At a scroll of -150, a left threshold of -120
    // is passed and its card is gone; a right threshold of -300 is not reached, so that card is
    // still out of view.
    const bool hidden = left ? scroll < threshold : scroll > threshold;
    card->ShowTip(!hidden);
    anyHidden = anyHidden || hidden;
  }
  (left ? m_goTipLeft : m_goTipRight)->SetActive(anyHidden);
}

}  // namespace Assets::Interface
