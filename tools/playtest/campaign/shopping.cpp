/*
 * Collects gifts and spends the player's means between battles, with taps on the game's own
 * screens. Most of it goes through Visit, which pairs a wish, a function that reads the game's
 * models and names the next thing to get, with a function that gets it by taps. The wish is asked
 * again after every purchase, so prices and stock are always current, and the visit ends when
 * nothing more is wanted. The trip starts at the home screen, and each visit returns there for the
 * next.
 */
#include "tools/playtest/campaign/shopping.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/text.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/game_helper.h"
#include "game/widgets/plant_look.h"
#include "tools/playtest/campaign/controls.h"
#include "tools/playtest/navigation.h"

namespace Campaign {
namespace {

// A plant that is not in use is levelled only when its price is this small a part of the purse.
constexpr int kSpareGoldFactor = 3;
constexpr int kMostPurchases = 500;

int64_t Held(int item) { return PropsCtrl::Instance().GetPropsCount(item); }
bool CanPay(const IntList& price) { return PropsCtrl::Instance().CheckItemEnough(ItemPair::From(price)); }

// Opens a screen by its button at home if `wish` gives something, and has `buy` get that until it does not.
template <class Wish, class Buy>
void Visit(Driver& driver, std::string_view button, Wish wish, Buy buy) {
  // With nothing to get, the screen is not even opened.
  if (!wish()) return;
  Press(driver, fmt::format("UIHome/{}", button));
  // What a wish returns must work both as a condition and as a pointer, so either an optional or a
  // plain pointer will do.
  for (int purchases = 0; const auto wanted = wish(); ++purchases) {
    // A purchase that leaves the models unchanged would be wished for again without end.
    if (purchases == kMostPurchases) Fail("what is bought behind {} does not arrive", button);
    buy(driver, *wanted);
  }
  Navigation::ReturnHome(driver);
}

// Waits for the popup that celebrates a purchase, and closes it.
void Dismiss(Driver& driver, std::string_view popup) {
  driver.Until(popup);
  driver.Wait(1);
  Navigation::LeaveFrontScreen(driver);
  // The next press needs the popup out of its way.
  driver.Gone(popup);
}

// Closes any number of award popups, none included. The wait before each look gives the next one
// time to open.
void DismissAwards(Driver& driver) {
  for (driver.Wait(1); Driver::IsVisible("UIAward"); driver.Wait(1)) Dismiss(driver, "UIAward");
}

template <class Row>
int IndexOf(const std::vector<const Row*>& rows, const Row& row) {
  // Compares addresses, not contents, so the row must come from the same table as the list. One
  // that is not in it gives the size of the list.
  return static_cast<int>(std::ranges::find(rows, &row) - rows.begin());
}

// Gifts.

void SignIn(Driver& driver) {
  if (!ModelOf<RoleModel>().CanSign()) return;
  Press(driver, "UIHome/m_btnSign");
  Press(driver, "UISign/root/m_btnSign");
  Navigation::ReturnHome(driver);
}

const BattlePassCfg* DuePassReward() {
  return GameDataMgr::GetOneByCondition<BattlePassCfg>(
      [](const BattlePassCfg& row) { return GameHelper::GetPassRewardStatus(row.id) == RewardStatus::Ok; });
}

void ClaimPassReward(Driver& driver, const BattlePassCfg& reward) {
  constexpr std::string_view kTrack = "UISummerFestival/root/m_gdList";
  // The place is counted in the whole table, not among the rewards that are due.
  const std::string button =
      fmt::format("{}/view/content/item_summer_item(Clone)[{}]/m_goItem/m_imgFrame/m_btnGain", kTrack,
                  IndexOf(GameDataMgr::GetList<BattlePassCfg>(), reward));
  Press(driver, ScrollTo(driver, kTrack, button));
  DismissAwards(driver);
}

// Talents.

// The first in its table that is not yet bought, if its level is won and its price at hand.
template <class Row>
const Row* NextAffordable(const IntList& bought) {
  // Strictly in table order: if the first missing row is too dear or its level is not yet won, the
  // result is null, even when a later row could be paid for.
  const Row* next =
      GameDataMgr::GetOneByCondition<Row>([&](const Row& row) { return !Contains(bought, row.id); });
  const bool open = next && next->BelongLevel < GameHelper::GetCurrentDungeonId();
  return open && CanPay(next->ActivationConsume) ? next : nullptr;
}

// What WantedTalent hands to BuyTalent: the level whose row to find, and what to press there.
struct TalentOffer {
  int levelId;
  // The button in that level's row, and the tip under it.
  std::string button;
  std::string_view tip;
};

std::optional<TalentOffer> WantedTalent() {
  const auto& plants = ModelOf<PlantModel>();
  const auto* talent = NextAffordable<NewInbornCfg>(plants.ActiveInBornList);
  const auto* multiplier = NextAffordable<InbornMultipleCfg>(plants.ActiveLevelAttr);
  // The lower level goes first, and on a tie the talent goes before the multiplier.
  if (multiplier && (!talent || multiplier->BelongLevel < talent->BelongLevel))
    return TalentOffer{multiplier->BelongLevel, "m_btnRateActive", "m_goRateTip"};
  if (!talent) return std::nullopt;
  // The button's index counts only the talents of the same level: the third of them is talent[2].
  const auto row = GameDataMgr::GetListByCondition<NewInbornCfg>(
      [talent](const NewInbornCfg& other) { return other.BelongLevel == talent->BelongLevel; });
  return TalentOffer{talent->BelongLevel, fmt::format("m_gList/talent[{}]", IndexOf(row, *talent)), "tips"};
}

void BuyTalent(Driver& driver, const TalentOffer& offer) {
  constexpr std::string_view kList = "UINewInboren/root/m_loopList";
  const auto& level = GameDataMgr::Require<LevelCfg>(offer.levelId);
  // Rows are told apart by their caption, such as "2-5" for level 5 of chapter 2, and not by their
  // index.
  const std::string caption = fmt::format("{}-{}", level.ChapterId, level.Level);
  const Ref<GameObject> button = ScrollTo(driver, kList, [&]() -> Ref<GameObject> {
    for (int index = 0;; ++index) {
      const std::string row = fmt::format("{}/content/item_inboren(Clone)[{}]/", kList, index);
      const Ref<GameObject> label = Driver::Find(row + "levelBg/m_textLevel");
      // Past the last row that exists. The empty result makes ScrollTo swipe on.
      if (!label) return {};
      if (label->GetComponent<Text>()->text() == caption) return Driver::Find(row + offer.button);
    }
  });
  Press(driver, button);
  // The first press opens the tip, and the button inside it makes the purchase.
  Press(driver, button->Child(offer.tip)->Child("layout/freeBtn"));
}

// Draws.

struct DrawOffer {
  int id;
  std::string_view tab;
  std::string_view button;
};

// A free one first; the diamonds go to the two kinds in turn.
std::optional<DrawOffer> WantedDraw() {
  std::vector<DrawOffer> offers{
      {DrawConstant::NormalPlantId, "plant", "obj1/m_gListLottery/common/m_btnCommon"}};
  if (GameHelper::IsLotteryEquipOpen())
    offers.push_back({DrawConstant::NormalEquip, "equip", "obj2/m_goEquip/common/m_btnCommonEquip"});
  // Compares by cost and then by the number of draws so far. At equal cost, 4 plant draws against
  // 3 of equipment give equipment; if the counts are equal too, the plants win as the first in the
  // list.
  const DrawOffer best = std::ranges::min(offers, {}, [](const DrawOffer& offer) {
    return std::pair(GameHelper::GetDrawCostById(offer.id),
                     ValueOf(ModelOf<PropsModel>().LotteryCount, offer.id));
  });
  if (GameHelper::GetDrawCostById(best.id) > Held(PropsId::Diamond)) return std::nullopt;
  return best;
}

void Draw(Driver& driver, const DrawOffer& offer) {
  const std::string button = fmt::format("UIPlantLottery/{}", offer.button);
  driver.Until("UIPlantLottery/m_tab");
  // The tab is pressed only when the other kind is on show.
  if (!Driver::IsVisible(button)) Press(driver, fmt::format("UIPlantLottery/m_tab/{}", offer.tab));
  Press(driver, button);
  Dismiss(driver, "UIAward");
}

// Plants.

const HeroCfg* WantedLevelUp(const LineUp& favourites) {
  const HeroCfg* wanted = nullptr;
  // One more than the purse, so that a price of exactly the whole purse still passes the
  // comparison below.
  int64_t least = Held(PropsId::Gold) + 1;
  for (const HeroCfg* plant : PlantLook::Listed()) {
    if (!GameHelper::IsPlantCanLevelUp(*plant)) continue;
    const ItemPair price = GameHelper::GetPlantUpNeed(plant->id).front();
    // Only a recipe's first card counts as in use, since that one passes on its level.
    const bool inUse = std::ranges::any_of(
        favourites, [plant](const auto& planted) { return planted.second.cards.front() == plant->id; });
    // With 1000 gold, a spare plant at 400 weighs 1200 and is left alone, while one at 300 weighs
    // 900 and loses to a plant in use at 800. A price that is not in gold weighs nothing and so
    // goes first.
    const int weighed = price.id == PropsId::Gold ? price.count * (inUse ? 1 : kSpareGoldFactor) : 0;
    if (weighed < least) {
      wanted = plant;
      least = weighed;
    }
  }
  return wanted;
}

void LevelUp(Driver& driver, const HeroCfg& plant) {
  constexpr std::string_view kCards = "UIPlantLevelUP/m_gdListPlant";
  const std::string card =
      fmt::format("{}/view/content/item_show_plant(Clone)[{}]", kCards, IndexOf(PlantLook::Listed(), plant));
  Press(driver, ScrollTo(driver, kCards, card));
  Press(driver, "UIPlantLevelUP/show/centerLabel/down/m_btnLevelUp");
  Dismiss(driver, "UIUpgrade");
}

// Equipment.

// The place in the bag of a piece of which there are enough to make a better one.
std::optional<int> FindTriplet() {
  const ItemList bag = PropsCtrl::Instance().GetAllEquip(true);
  // A piece with no successor in the table cannot be improved, however many there are.
  const auto found = std::ranges::find_if(bag, [](ItemPair piece) {
    return piece.count >= GameConst::ComposeEquipNeed && GameDataMgr::GetDataById<EquipCfg>(piece.id + 1);
  });
  return found == bag.end() ? std::nullopt : std::optional(static_cast<int>(found - bag.begin()));
}

void Compose(Driver& driver, int place) {
  constexpr std::string_view kBag = "UIEquipSyn/root/right/zw_zb_dk/m_gdList";
  Press(driver, "UIEquip/root/right/m_btnCompose");
  Press(driver,
        ScrollTo(driver, kBag, fmt::format("{}/view/content/item_bag_equip(Clone)[{}]", kBag, place)));
  Press(driver, "UIEquipSyn/root/left/equipSyn/m_btnCompose");
  Dismiss(driver, "UIEquipSyncSucc");
  // Back to the equipment screen, where the next round of the visit looks for its compose button.
  Press(driver, "UIEquipSyn/m_btnBack");
}

void Dress(Driver& driver) {
  if (!GameHelper::IsEquipSystemOpen()) return;
  // Composing comes first, so that the new pieces can be chosen for the slots below.
  Visit(driver, "m_btnEquip", FindTriplet, Compose);
  for (int slot = 1; slot <= EquipModel::kSlots; ++slot) {
    Visit(
        driver, "m_btnEquip", [slot] { return GameHelper::FindBetterEquip(slot); },
        [](Driver& player, const EquipCfg&) { Press(player, "UIEquip/root/right/m_btnWear"); });
  }
}

}  // namespace

// Gifts come first, so that whatever they bring counts in the later wishes, and equipment comes
// after the draws that may add to it. The favourites matter only for the level-ups.
void GoShopping(Driver& driver, const LineUp& favourites) {
  SignIn(driver);
  Visit(driver, "m_btnSummer", DuePassReward, ClaimPassReward);
  Visit(driver, "m_btnInborn", WantedTalent, BuyTalent);
  Visit(driver, "m_btnLotter", WantedDraw, Draw);
  Visit(
      driver, "m_btnLevelUp", [&] { return WantedLevelUp(favourites); }, LevelUp);
  Dress(driver);
}

}  // namespace Campaign
