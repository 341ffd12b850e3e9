/*
 * Checks what the ad-backed offers give when a video is watched, skipped or missing. Offers runs
 * its tests once for each ad mode: SetUp starts the game in that mode, Accept answers the offer,
 * and granted says which outcome to expect, so one test body covers both. The daily limit and the
 * closing of the offer window don't depend on the mode and have tests of their own. Expected
 * amounts come from the game's tables or from the label on the screen wherever one exists.
 */
#include "client/windows/ui_manager.h"
#include "game/core/screens.h"
#include "game/core/texts/string_constant.h"
#include "tests/support/battle_play_test.h"

namespace {

using Mode = LocalAdNetwork::Mode;

const std::string kSure = "UIGetResource/root/btns/m_btnSure";
const std::string kDecline = "UIGetResource/root/btns/m_btnBack";
const std::string kAddGold = "UITop/root/gold/goldBg/m_btnAddGold";

// An offer grants only for a video that is seen through.
class Offers : public BattlePlayTest, public testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    DriverOptions options;
    options.ads = GetParam();
    Start({}, options);
  }

  static bool granted() { return GetParam() == Mode::Watch; }

  // A granted offer closes its window by itself; otherwise the window stays and is declined, so
  // that it doesn't cover what the test does next. A failed ASSERT leaves this helper only, and
  // the calling test goes on.
  void Accept() {
    Tap(kSure);
    ASSERT_EQ(Driver::IsVisible("UIGetResource"), !granted());
    if (!granted()) Tap(kDecline);
  }
};

TEST_P(Offers, GoldPaysTheAmountShown) {
  const int64_t gold = Gold();
  Tap(kAddGold);
  // The label has an x in front of the number, as in x50, and stoi throws on a text that starts
  // with a letter.
  const int shown = std::stoi(Driver::TextOf("UIGetResource/root/show/m_goGold/m_textGoldNum").substr(1));
  Accept();
  EXPECT_EQ(Gold(), gold + (granted() ? shown : 0));
}

TEST_P(Offers, SunIsAddedToThePreparation) {
  Enter();
  Tap("UICombat/m_goSum/m_btnAddSun");
  Accept();
  EXPECT_EQ(Driver::TextOf("UICombat/m_goSum/m_textSum"),
            std::to_string(Level().TotalSunlight + (granted() ? 100 : 0)));
}

TEST_P(Offers, TheTornadoStopsTheFightUntilItIsSettled) {
  Enter();
  StartFight();
  Tap(kWind);
  // Read while the offer is open. Exact equality after Settle is right here, because a stopped
  // clock adds nothing at all.
  const float stopped = Battle().PassTime;
  Settle();
  EXPECT_EQ(Battle().PassTime, stopped);
  Accept();
  EXPECT_GT(Battle().PassTime, stopped);
  EXPECT_EQ(bool{Driver::Find(kBoard + "bulletLayer/m_goBulletLayer/prefab_tornado(Clone)")}, granted());
}

TEST_P(Offers, ALockedCardCanBeTriedOnce) {
  Enter();
  Tap(Card(2));
  EXPECT_EQ(Driver::TextOf(Card(2) + "/tipAndBtn"), StringConstant::Get(LangKey::TryOne));
  Tap(Card(2) + "/tipAndBtn/m_btnTry");
  Drag(Card(2), Cell(2));
  EXPECT_EQ(Planted().size(), granted() ? 1 : 0);
  Tap(Card(2));
  EXPECT_EQ(Driver::TextOf(Card(2) + "/tipAndBtn"),
            StringConstant::Get(granted() ? LangKey::OneMore : LangKey::TryOne));
}

TEST_P(Offers, TheSuperPlantTakesTheFirstCell) {
  const LevelCfg& level =
      *GameDataMgr::GetOneByCondition<LevelCfg>([](const LevelCfg& row) { return row.Superplants > 0; });
  const Plants withSuperPlant{{0, level.Superplants}};
  // The chosen level is made the current one before the battle on it is requested.
  ModelOf<DungeonModel>().CurrentId = level.id;
  BattleCtrl::Instance().RequestStartBattle(level.id);
  Await("UISuperPlant");
  Tap("UISuperPlant/root/getAward/lottery/m_btnTry");
  EXPECT_FALSE(Driver::IsVisible("UISuperPlant"));
  EXPECT_EQ(Planted(), granted() ? withSuperPlant : Plants{});

  // A video may end late, when the cell has been planted.
  Drag(Card(1), Cell(0));
  // Calls for the plant directly, as a late video would. By now the first cell holds either the
  // super plant or the card's plant, and in both cases one super plant must be left there.
  BattleCtrl::Instance().RequestAddSuperPlant();
  Settle();
  EXPECT_EQ(Planted(), withSuperPlant);
}

INSTANTIATE_TEST_SUITE_P(EachAdMode, Offers, testing::Values(Mode::Watch, Mode::Skip, Mode::None));

using DailyOffers = BattlePlayTest;

TEST_F(DailyOffers, EndAfterFiveClaimsAndComeBackTheNextDay) {
  // Gives the gold gained, so a refused claim shows as 0 and the sixth call can be checked like
  // the five before it.
  const auto claim = [this] {
    const int64_t before = Gold();
    Tap(kAddGold);
    Tap(kSure);
    return static_cast<int>(Gold() - before);
  };
  Start();
  const IntList amounts = GameDataMgr::Require<ParamsCfg>(1).value;
  for (int today = 0; today < 5; ++today) EXPECT_EQ(claim(), amounts.at(today));
  EXPECT_EQ(claim(), 0);
  EXPECT_EQ(Driver::TextOf("UITool/m_goTip(Clone)"), StringConstant::Get(LangKey::GetResTimesLimit));
  // Past the limit the window goes on showing the fifth amount, and the next day starts again from
  // the first.
  EXPECT_EQ(Driver::TextOf("UIGetResource/root/show/m_goGold/m_textGoldNum"),
            fmt::format("x{}", amounts.at(4)));
  Restart(kDay);
  EXPECT_EQ(claim(), amounts.at(0));
}

using ClosingOffers = BattlePlayTest;

TEST_F(ClosingOffers, HideEveryGroupBeforeTheirCallback) {
  Start();
  // The placeholder stays unless the callback runs, so the final check for an empty list also
  // proves that the callback was called.
  std::vector<std::string> shownToCallback{"no call"};
  const Action callback = [&shownToCallback] {
    shownToCallback.clear();
    for (const char* group : {"m_goGold", "m_goDiamond", "m_goSun", "m_goSkill"}) {
      if (Driver::Find(fmt::format("UIGetResource/root/show/{}", group))->activeSelf())
        shownToCallback.emplace_back(group);
    }
  };
  UIManager::Instance().ShowWindow<UIGetResource>(true, GetResType::Skill, callback);
  Await(kDecline);
  // Had the group never been shown, finding it hidden later would say nothing about the order of
  // closing.
  ASSERT_TRUE(Driver::IsVisible("UIGetResource/root/show/m_goSkill"));
  Tap(kDecline);
  EXPECT_THAT(shownToCallback, testing::IsEmpty());
}

}  // namespace
