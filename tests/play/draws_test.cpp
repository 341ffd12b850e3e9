/*
 * Plays the draw screen by tapping it and checks what each draw takes, grants and shows. A test
 * opens a save with chosen props, enters the screen and draws, either in one go or stopping once
 * the prize is granted so that the reveal can be disturbed. Each draw compares the bag and the
 * plant levels with a result worked out separately from the announced prize. The log of draw
 * events is renewed on entering the screen, so after a restart a test has to enter again before it
 * draws.
 */
#include "client/widgets/scene_util.h"
#include "client/windows/ui_manager.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "game/core/constants/game_const.h"
#include "game/core/game_event_id.h"
#include "game/core/screens.h"
#include "tests/play/menu_test.h"
#include "tests/support/game_fixture.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using namespace DrawConstant;

const std::string kPlants = "UIPlantLottery/obj1/m_gListLottery/";
const std::string kGear = "UIPlantLottery/obj2/m_goEquip/";
const std::string kCommon = kPlants + "common/m_btnCommon";
const std::string kGold = kPlants + "golden/m_btnGold";
const std::string kKing = kPlants + "m_goKing/m_btnKing";
const std::string kGearTab = "UIPlantLottery/m_tab/equip";
const std::string kBack = "UIPlantLottery/m_btnBack";
const std::string kPrize = "UIAward/root/m_goReward/";
// The parent of both buttons for drawing again. Its text is empty when the award offers neither,
// which several tests rely on.
const std::string kAgain = kPrize + "m_goLottery";
const std::string kCommonAgain = kAgain + "/m_goLotteryNormal/m_btnCommonAgain";
const std::string kGoldAgain = kAgain + "/m_goLotteryGold/m_btnGoldAgain";

constexpr int kPrice = GameConst::LotteryPlantCost;

// The bag, and the plants' levels.
using Holdings = std::pair<std::map<int, int64_t>, CountMap>;

class Draws : public MenuTest {
 protected:
  // Past the first draw, and with no free one left.
  static PropsModel Regular(int diamonds) {
    PropsModel props;
    props.GuideLotteryDone = true;
    props.LotteryPlantFree = props.LotteryEquipFree = false;
    props.PropMap[PropsId::Diamond] = diamonds;
    return props;
  }

  // The gear tab is open with the default 12 stars; the test of its lock passes 9.
  void Open(const PropsModel& props, int stars = 12, DriverOptions options = {}) {
    Save save = WithStars(stars);
    save["PropsModel"] = props.ToJson();
    save["RoleModel"] = fmt::format(R"({{"GuideId":22,"LogoutTime":{}}})", kNoon);
    Start(save, options);
    Enter();
  }
  void Enter() {
    // Replaces the log of an earlier visit, so that only draws from this one are counted.
    _drawn.emplace(GameEventId::DrawSuccess);
    Press("UIHome/m_btnLotter");
  }

  static Holdings Held() { return {ModelOf<PropsModel>().PropMap, ModelOf<PlantModel>().PlantLevel}; }

  // Works out what the player should hold after a draw, on a copy of what was held before.
  static Holdings After(Holdings held, ItemPair prize, int price) {
    auto& [bag, levels] = held;
    // A free draw must not touch the diamonds: operator[] would add an entry of 0 to a bag without
    // any, and the maps would no longer be equal.
    if (price > 0) bag[PropsId::Diamond] -= price;
    if (GameHelper::IsPlant(prize.id)) {
      const auto& plant = GameDataMgr::Require<HeroCfg>(GameDataMgr::Require<ItemCfg>(prize.id).HeroID);
      // A plant not yet owned enters at level 1 and nothing goes into the bag. If it is owned,
      // try_emplace changes nothing and the prize becomes the plant's ChangeFragment, an item and
      // its count.
      if (levels.try_emplace(plant.id, 1).second) return held;
      prize = ItemPair::From(plant.ChangeFragment);
    }
    bag[prize.id] += prize.count;
    return held;
  }

  // Taps for one draw. Its price and its prize must change hands in one frame, and only then.
  ItemPair BeginDraw(const std::string& button, int price) {
    const Holdings before = Held();
    play().Tap(button);
    EXPECT_TRUE(play().WaitFor([&] { return Held() != before; }));
    // Taking the events also empties the log, so each draw must find exactly one, even when
    // several follow in one visit.
    const auto drawn = _drawn->Take();
    EXPECT_EQ(drawn.size(), 1);
    const ItemPair prize = std::get<0>(drawn.at(0));
    // Compares everything held, so a wrong price, a second prize or any other change in the same
    // frame fails.
    EXPECT_EQ(Held(), After(before, prize, price));
    EXPECT_FALSE(Shows("UIAward"));
    return prize;
  }
  // Follows a draw to its open award, and checks that the reveal grants nothing more and names the
  // prize in the panel of its kind.
  ItemPair Draw(const std::string& button, int price) {
    const ItemPair prize = BeginDraw(button, price);
    const Holdings granted = Held();
    play().Until("UIAward");
    play().Wait(1);
    EXPECT_EQ(Held(), granted);
    EXPECT_THAT(Driver::TextOf(kPrize + (GameHelper::IsEquip(prize.id) ? "m_goEquip" : "m_goPlant")),
                HasSubstr(NameOf(prize.id)));
    return prize;
  }

  // Gear carries its own name, while a plant's item leads to it through HeroID. Tags are stripped
  // because the text on the screen is compared without them.
  static std::string NameOf(int item) {
    const auto* piece = GameDataMgr::GetDataById<EquipCfg>(item);
    const std::string& term =
        piece ? piece->Name : GameDataMgr::Require<HeroCfg>(GameDataMgr::Require<ItemCfg>(item).HeroID).Name;
    return StripTags(Localization::Translate(term).value());
  }

  // Both the item and its count must match one entry of the library.
  static bool InLibrary(int library, ItemPair prize) {
    return GameDataMgr::GetOneByCondition<DrawCardLibraryCfg>([=](const DrawCardLibraryCfg& entry) {
      return entry.LibraryID == library && entry.Reward == prize.id && entry.RewardNum == prize.count;
    });
  }

 private:
  std::optional<EventLog<ItemPair>> _drawn;
};

TEST_F(Draws, EveryFifthIsProtectedAndTheAwardDrawsAgain) {
  // The names of the screen's button, its countdown and the award's button for one kind of draw. A
  // price of 0 marks the draws paid for with a video.
  struct Case {
    int id;
    std::string button, countdown, again;
    int price;
  };
  const std::vector<Case> cases{
      {NormalPlantId, kCommon, kPlants + "common/m_textPlantRemain1", kCommonAgain, kPrice},
      {GoldPlantId, kGold, kPlants + "golden/m_textPlantRemain2", kGoldAgain, 0},
      {NormalEquip, kGear + "common/m_btnCommonEquip", kGear + "common/m_textEquipRemain1", kCommonAgain,
       kPrice},
      {GoldEquip, kGear + "golden/m_btnGoldEquip", kGear + "golden/m_textEquipRemain2", kGoldAgain, 0}};
  for (const Case& draw : cases) {
    SCOPED_TRACE(draw.id);
    Open(Regular(1000));
    // Gear buttons are on the second tab, which must be opened before they can be tapped.
    if (draw.button.starts_with(kGear)) Press(kGearTab);
    const auto& libraries = GameDataMgr::Require<DrawCardCfg>(draw.id);

    std::string button = draw.button;
    // The countdown as it reads before each of the five draws, the last in words.
    for (const std::string countdown : {"5", "4", "3", "2", "just 1!"}) {
      EXPECT_THAT(Driver::TextOf(draw.countdown), EndsWith(countdown));
      // The exchange hands over the current button and leaves the award's in its place. The first
      // draw therefore starts on the screen and the other four from the award before them.
      const ItemPair prize = Draw(std::exchange(button, draw.again), draw.price);
      EXPECT_TRUE(
          InLibrary(countdown.size() > 1 ? libraries.ProtectLibrary : libraries.RoutineLibrary, prize));
      // Exactly one of the two buttons is offered, the one for diamonds or the one for a video.
      EXPECT_NE(Shows(kCommonAgain), Shows(kGoldAgain));
    }
    EXPECT_THAT(Driver::TextOf(draw.countdown), EndsWith("5"));

    const Holdings held = Held();
    Restart();
    EXPECT_EQ(Held(), held);
    // The saved count runs on to 5 although the countdown starts again. A saved count of 4
    // therefore puts the next draw under protection, which later tests use.
    EXPECT_EQ(ModelOf<PropsModel>().LotteryCount, (CountMap{{draw.id, 5}}));
  }
}

TEST_F(Draws, TheFirstIsANewPlantAndEachDayBringsAFreeOneOfEachKind) {
  const std::string price = kPlants + "common/consumeNum";
  const std::string gearPrice = kGear + "common/consumeNum";
  // Default props: the guided first draw has not been made yet.
  Open({});
  EXPECT_EQ(Driver::TextOf(price), "Free");
  EXPECT_TRUE(Shows(kCommon + "/m_goHotLottery"));

  Draw(kCommon, 0);
  EXPECT_EQ(Driver::TextOf(kPrize + "m_goPlant/m_goGet"), "A new plant!");
  // The guided draw offers no further one, unlike the free gear draw below.
  EXPECT_EQ(Driver::TextOf(kAgain), "");
  CloseAwards();
  // The guided draw has also used up the free plant draw of this day.
  EXPECT_EQ(Driver::TextOf(price), std::to_string(kPrice));
  EXPECT_FALSE(Shows(kCommon + "/m_goHotLottery"));

  Press(kGearTab);
  EXPECT_EQ(Driver::TextOf(gearPrice), "Free");
  Draw(kGear + "common/m_btnCommonEquip", 0);
  EXPECT_THAT(Driver::TextOf(kCommonAgain), EndsWith(std::to_string(GameConst::LotteryEquipCost)));
  CloseAwards();
  EXPECT_EQ(Driver::TextOf(gearPrice), std::to_string(GameConst::LotteryEquipCost));

  Restart(kDay);
  Enter();
  Draw(kCommon, 0);
  // The first draw is counted under GuidePlantId and the free one of the next day under
  // NormalPlantId, so the guided draw does not bring a protected one nearer.
  EXPECT_EQ(ModelOf<PropsModel>().LotteryCount,
            (CountMap{{GuidePlantId, 1}, {NormalPlantId, 1}, {NormalEquip, 1}}));
}

// Each showing writes the prices and the counts of videos from the rules, whatever the screen showed before.
TEST_F(Draws, PricesAndVideoCountsAreTheRulesOwn) {
  PropsModel props = Regular(1000);
  // Enough gold draws to have the king button, and with it its label, on show.
  props.KingPlantCount = GameConst::KingPlantNeedCount;
  Open(props);
  const auto stale = [](const std::string& path) { SceneUtil::SetText(Driver::Find(path), "stale"); };
  const std::string videos = "/consumeNum/videos";
  const std::vector<std::pair<std::string, std::string>> plantFigures{
      {kPlants + "common/consumeNum/m_textCostPlant", std::to_string(GameConst::LotteryPlantCost)},
      {kPlants + "golden" + videos, "×1"},
      {kPlants + "m_goKing" + videos, fmt::format("×{}", GameConst::KingPlantNeedProcess)}};
  const std::vector<std::pair<std::string, std::string>> gearFigures{
      {kGear + "common/consumeNum/m_textCostEquip", std::to_string(GameConst::LotteryEquipCost)},
      {kGear + "golden" + videos, "×1"}};
  // Both tabs are spoilt before the screen is left, so a figure that is right afterwards must have
  // been written on showing.
  for (const auto& figures : {plantFigures, gearFigures}) {
    for (const auto& [path, figure] : figures) stale(path);
  }
  Press(kBack);
  Enter();
  for (const auto& [path, figure] : plantFigures) EXPECT_EQ(Driver::TextOf(path), figure);
  Press(kGearTab);
  for (const auto& [path, figure] : gearFigures) EXPECT_EQ(Driver::TextOf(path), figure);

  const ItemPair prize = ItemPair::From(GameDataMgr::GetList<HeroCfg>().at(0)->ChangeFragment);
  // The award is opened directly, with the kind of draw as its last argument, which decides the
  // price on its button.
  for (const auto& [draw, price] :
       {std::pair(NormalPlantId, GameConst::LotteryPlantCost), {NormalEquip, GameConst::LotteryEquipCost}}) {
    UIManager::Instance().ShowWindow<UIAward>(true, prize, draw);
    play().Wait(1);
    EXPECT_EQ(Driver::TextOf(kCommonAgain + "/price"), std::to_string(price));
    // Spoils the label for the second round, which must replace it with the gear price.
    stale(kCommonAgain + "/price");
    CloseAwards();
  }
}

TEST_F(Draws, TwoGoldDrawsOpenTheKingDrawWhichTakesThreeVideos) {
  Open(Regular(1));
  for (int i = 0; i < GameConst::KingPlantNeedCount; ++i) {
    // The king button stays hidden until the required number of gold draws has been made.
    EXPECT_FALSE(Shows(kKing));
    Draw(kGold, 0);
    CloseAwards();
  }
  const Holdings before = Held();
  // Each tap plays one video. The first two only move the progress, which outlives the restart,
  // and leave the holdings as they were.
  Press(kKing);
  EXPECT_EQ(Driver::TextOf(kKing), "(1/3)");
  Restart();
  Enter();
  Press(kKing);
  EXPECT_EQ(Driver::TextOf(kKing), "(2/3)");
  EXPECT_EQ(Held(), before);

  // The third tap completes the videos and makes the draw itself.
  const ItemPair prize = Draw(kKing, 0);
  EXPECT_TRUE(InLibrary(GameDataMgr::Require<DrawCardCfg>(KingPlantId).RoutineLibrary, prize));
  EXPECT_EQ(Driver::TextOf(kAgain), "");
  // The draw uses up the gold draws that opened it, so the button is hidden again.
  EXPECT_FALSE(Shows(kKing));
}

TEST_F(Draws, APrizeIsKeptWhateverCutsItsRevealShort) {
  Open(Regular(1000));
  BeginDraw(kCommon, kPrice);
  Holdings held = Held();
  // First cut: the game ends between the grant and the award. The prize must already be in the
  // save.
  Restart();
  EXPECT_EQ(Held(), held);

  Enter();
  BeginDraw(kCommon, kPrice);
  held = Held();
  // Second cut: the screen is closed in the middle of the reveal and opened again. The 3 seconds
  // leave time for a leftover of the old reveal to open an award or grant again, and neither may
  // happen.
  play().Wait(0.7);
  UIManager::Instance().ShowWindow<UIPlantLottery>(false);
  Press("UIHome/m_btnLotter");
  play().Wait(3);
  EXPECT_EQ(Held(), held);
  EXPECT_FALSE(Shows("UIAward"));

  // The controls are back, and a draw may follow the last before its animation is over.
  BeginDraw(kCommon, kPrice);
  play().Until("UIAward");
  // Shorter than the full second that Draw waits, so the next tap lands while the award is still
  // moving.
  play().Wait(0.45);
  Draw(kCommonAgain, kPrice);
}

TEST_F(Draws, FadedControlsTakeNoTaps) {
  Open(Regular(1000));
  // The points are noted while the controls are visible, because the taps below must land there
  // after they have faded.
  const std::vector<Vec2> controls{Driver::CentreOf(kCommon), Driver::CentreOf(kGold),
                                   Driver::CentreOf(kGearTab), Driver::CentreOf(kBack)};
  BeginDraw(kCommon, kPrice);
  const Holdings held = Held();
  for (const Vec2 control : controls) play().Tap(control);
  play().Until("UIAward");
  play().Wait(1);
  EXPECT_EQ(Held(), held);
  // Still on the plant tab: neither the gear tab nor the back button has reacted.
  EXPECT_TRUE(Shows(kCommon));

  CloseAwards();
  // The same button works once the award is closed, so the block ends with the draw.
  Press(kBack);
  EXPECT_FALSE(Shows("UIPlantLottery"));
}

TEST_F(Draws, AVideoThatIsSkippedOrMissingGrantsNothing) {
  PropsModel props = Regular(1);
  props.KingPlantCount = GameConst::KingPlantNeedCount;
  // The same holds whether a video is broken off or none can be had.
  for (const auto mode : {LocalAdNetwork::Mode::Skip, LocalAdNetwork::Mode::None}) {
    DriverOptions options;
    options.ads = mode;
    Open(props, 12, options);
    // The order matters: the plant buttons come first, then the tab that brings up the gear
    // button.
    for (const std::string& button : {kGold, kKing, kGearTab, kGear + "golden/m_btnGoldEquip"}) Press(button);
    // No draw succeeds here, so the award is opened by hand to reach its button for another video.
    UIManager::Instance().ShowWindow<UIAward>(
        true, ItemPair::From(GameDataMgr::GetList<HeroCfg>().at(0)->ChangeFragment), GoldPlantId);
    play().Wait(1);
    Press(kGoldAgain);
    EXPECT_TRUE(Shows("UIAward"));
    // Compares the whole model, so counts, progress and free draws must be unchanged as well as
    // the bag.
    EXPECT_EQ(ModelOf<PropsModel>(), props);
  }
}

TEST_F(Draws, TooFewDiamondsOpenTheOfferInstead) {
  // Enough for one draw and one diamond short of a second: at a price of 10, 19 would leave 9.
  Open(Regular(2 * kPrice - 1));
  Draw(kCommon, kPrice);
  const Holdings held = Held();
  // The first round taps the award's button, which closes the award; the second taps the one on
  // the screen behind it.
  for (const std::string& button : {kCommonAgain, kCommon}) {
    Press(button);
    EXPECT_FALSE(Shows("UIAward"));
    Press("UIGetResource/root/btns/m_btnBack");
    EXPECT_EQ(Held(), held);
  }
}

TEST_F(Draws, TheLockedEquipmentTabOnlySaysWhatOpensIt) {
  Open({}, 9);
  EXPECT_TRUE(Shows(kGearTab + "/m_goLock"));
  play().Tap(kGearTab);
  play().Until(kTip);
  EXPECT_EQ(Driver::TextOf(kTip), "Unlock by clearing 1-4");
  // The plant tab stays open and the gear panel is not shown behind it.
  EXPECT_TRUE(Shows(kCommon));
  EXPECT_FALSE(Shows("UIPlantLottery/obj2"));
}

TEST_F(Draws, AnOwnedPlantIsPresentedAsSeedsAndNoOpeningInheritsFromTheLast) {
  PropsModel props = Regular(1000);
  // Makes the next draw the fifth, which is protected. The lookup through HeroID below needs a
  // plant as the prize.
  props.LotteryCount[NormalPlantId] = 4;
  Open(props);
  // Set after opening and before drawing, so whichever plant comes is already owned.
  for (const HeroCfg* plant : GameDataMgr::GetList<HeroCfg>())
    ModelOf<PlantModel>().PlantLevel[plant->id] = 3;
  const ItemPair prize = Draw(kCommon, kPrice);
  const auto& plant = GameDataMgr::Require<HeroCfg>(GameDataMgr::Require<ItemCfg>(prize.id).HeroID);
  const std::string gain = kPrize + "m_goPlant/m_goGet";
  EXPECT_EQ(Driver::TextOf(gain), fmt::format("Convert to {} seeds", plant.ChangeFragment.at(1)));
  EXPECT_TRUE(Shows(gain + "/m_imgFrag"));

  // Two openings without a draw follow the converted one. The same plant must now read as new and
  // the seeds must show their own count, with no button for another draw.
  for (const auto& [reward, line] :
       {std::pair(prize, "A new plant!"), {{plant.ChangeFragment.at(0), 7}, "Seeds +7"}}) {
    CloseAwards();
    UIManager::Instance().ShowWindow<UIAward>(true, reward);
    play().Wait(1);
    EXPECT_EQ(Driver::TextOf(gain), line);
    EXPECT_EQ(Driver::TextOf(kAgain), "");
  }
}

// Seeds show the same figure as their plant.
TEST_F(Draws, EveryPlantStandsUnderTheStarsOfItsAwardAtEverySize) {
  // The type of the items checked here. Their awards are opened one by one, so the result does not
  // hang on what a draw brings.
  constexpr int kPlantItem = 3;
  for (const DriverOptions& options : EveryWindowSize()) {
    SCOPED_TRACE(fmt::format("{}x{}", options.width, options.height));
    Start({}, options);
    for (const ItemCfg* item : GameDataMgr::GetList<ItemCfg>()) {
      if (item->type != kPlantItem) continue;
      UIManager::Instance().ShowWindow<UIAward>(true, ItemPair{item->id, 1});
      play().Wait(1);
      ExpectUnderTheStars(kPrize + "m_goPlant/m_skeleton", kPrize + "m_goPlant/lotteryShow/m_imgQuality");
      CloseAwards();
    }
  }
}

TEST_F(Draws, BothTabsAndTheirAwardsAreLegibleInEveryLanguage) {
  PropsModel props = Regular(1000);
  props.KingPlantCount = GameConst::KingPlantNeedCount;
  // With 4 draws made, the countdowns show their wording for the last one, which is no longer a
  // bare number.
  props.LotteryCount = {{NormalPlantId, 4}, {GoldPlantId, 4}, {GoldEquip, 4}};
  const auto expectOfDraw = [this](const std::string& button, int price) {
    ExpectLegible(*Driver::Find("UIPlantLottery"));
    Draw(button, price);
    ExpectLegible(*Driver::Find("UIAward"));
    CloseAwards();
  };
  for (const std::string_view language : Localization::kLanguages) {
    // Every language starts from the same props; otherwise the counts would have moved on to 5.
    Open(props);
    Localization::SetLanguage(language);
    // Leaves and enters again so that the screen is shown anew in the language just set.
    Press(kBack);
    Enter();
    expectOfDraw(kCommon, kPrice);
    Press(kGearTab);
    expectOfDraw(kGear + "golden/m_btnGoldEquip", 0);
  }
}

}  // namespace
