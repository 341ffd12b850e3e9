/*
 * Buys talents with gold and multipliers with diamonds, and checks the order of purchase, the
 * prices, the tips and the locks by level. Open writes the currency and the won levels into a
 * save, starts the game from it and enters the screen. A purchase takes two taps, one on the
 * button to open its tip and one on the tip's own buy button. Rows and slots count from 0, whereas
 * the ids of talents start at 1.
 */
#include "engine/ui/text.h"
#include "game/core/texts/string_constant.h"
#include "tests/play/menu_test.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Talents : public MenuTest {
 protected:
  static constexpr const char* kList = "UINewInboren/root/m_loopList";
  static constexpr int kRich = 9000;

  // The first two levels are won.
  void Open(int gold, int diamonds) {
    PropsModel props;
    props.PropMap = {{PropsId::Gold, gold}, {PropsId::Diamond, diamonds}};
    Save save = WithStars(6);
    save.emplace("PropsModel", props.ToJson());
    Start(save);
    Enter();
  }
  void Enter() { Press("UIHome/m_btnInborn"); }

  static std::string Row(int row, std::string_view child) {
    return fmt::format("{}/content/item_inboren(Clone)[{}]/{}", kList, row, child);
  }
  static std::string Talent(int row, int slot) { return Row(row, fmt::format("m_gList/talent[{}]", slot)); }
  static std::string Multiplier(int row) { return Row(row, "m_btnRateActive"); }
  // Talents and multipliers keep their tip under different names, and the one that is found under
  // the button decides which path is used.
  static std::string TipOf(const std::string& button) {
    return button + (Driver::Find(button + "/tips") ? "/tips/layout" : "/m_goRateTip/layout");
  }
  static float Fill(int row) {
    // The share of the row's bar that is filled, from 0 to 1.
    return Driver::Find(Row(row, "m_gListRate/bar[2]/fill"))->GetComponent<Image>()->fillAmount;
  }

  std::string ReadTip(const std::string& button) {
    Press(button);
    return Driver::TextOf(TipOf(button));
  }
  void Buy(const std::string& button) {
    Press(button);
    play().Tap(TipOf(button) + "/freeBtn");
  }

  // The price is the second entry of ActivationConsume; at() throws if a row has none.
  static int TalentPrice(int id) { return GameDataMgr::Require<NewInbornCfg>(id).ActivationConsume.at(1); }
  static int MultiplierPrice(int row) {
    return GameDataMgr::Require<InbornMultipleCfg>(GameConst::InitDungeonId + row).ActivationConsume.at(1);
  }
};

TEST_F(Talents, AreBoughtInOrderForGold) {
  Open(kRich, 0);
  const std::string waitYourTurn = StringConstant::Get(LangKey::LevelNeedDonPre);
  // The second talent is tried before the first: its tip must say to wait, and no gold may be
  // spent.
  Buy(Talent(0, 1));
  EXPECT_THAT(Driver::TextOf(TipOf(Talent(0, 1))), HasSubstr(waitYourTurn));
  EXPECT_EQ(Owned(PropsId::Gold), kRich);
  play().Tap(Vec2(0, -200));
  ASSERT_FALSE(Shows(TipOf(Talent(0, 1)))) << "a tap between the talents closes the tip";

  // The sprite with the suffix _2 shows a talent not yet bought, and the one without it a talent
  // that is owned.
  EXPECT_EQ(SpriteOf(Talent(0, 0) + "/zw_tf_jn1"), "talent_attack_2");
  Buy(Talent(0, 0));
  EXPECT_FALSE(Shows(TipOf(Talent(0, 0))));
  play().Wait(1);
  EXPECT_EQ(SpriteOf(Talent(0, 0) + "/zw_tf_jn1"), "talent_attack");

  Restart();
  Enter();
  // Only the first talent may have been paid for, so the refused attempt cost nothing, even after
  // a reload.
  EXPECT_EQ(Owned(PropsId::Gold), kRich - TalentPrice(1));
  EXPECT_EQ(SpriteOf(Talent(0, 0) + "/zw_tf_jn1"), "talent_attack");
  EXPECT_THAT(ReadTip(Talent(0, 0)), EndsWith("Learned"));
  EXPECT_THAT(ReadTip(Talent(0, 1)), EndsWith(fmt::format("% {}", TalentPrice(2))));
  // Opening the second talent's tip has closed the first one's.
  EXPECT_FALSE(Shows(TipOf(Talent(0, 0))));
}

TEST_F(Talents, MultipliersAreBoughtInOrderForDiamonds) {
  Open(0, kRich);
  EXPECT_THAT(ReadTip(Multiplier(1)), EndsWith(StringConstant::Get(LangKey::LevelNeedDonPre)));
  Buy(Multiplier(0));
  play().Wait(0.5);
  // The bar fills over about a second: half after 0.5 s, full by 1.1 s. The tolerance leaves room
  // for the length of a frame.
  EXPECT_NEAR(Fill(0), 0.5, 0.05);
  play().Wait(0.6);
  EXPECT_EQ(Fill(0), 1);
  EXPECT_EQ(Fill(1), 0);
  EXPECT_TRUE(Shows(Multiplier(0) + "/m_goRateActive"));

  Restart();
  Enter();
  EXPECT_EQ(Owned(PropsId::Diamond), kRich - MultiplierPrice(0));
  EXPECT_EQ(Fill(0), 1);
  EXPECT_TRUE(Shows(Multiplier(0) + "/m_goRateActive"));
  EXPECT_THAT(ReadTip(Multiplier(0)), EndsWith("Learned"));
  EXPECT_THAT(ReadTip(Multiplier(1)), EndsWith(fmt::format("X2 {}", MultiplierPrice(1))));
}

TEST_F(Talents, ALevelNotYetWonSellsNothing) {
  Open(kRich, kRich);
  EXPECT_FALSE(Shows(Row(1, "levelBg/lock")));
  EXPECT_TRUE(Shows(Row(2, "levelBg/lock")));
  // Row 2 is the third level, the first one not won. There is plenty of both currencies, so only
  // the lock can stop the sale.
  for (const std::string& button : {Talent(2, 0), Multiplier(2)})
    EXPECT_THAT(ReadTip(button), EndsWith("Unlock by clearing 1-3"));
}

TEST_F(Talents, APlayerWhoIsShortIsOfferedTheCurrency) {
  Open(1, 1);
  for (const auto& [button, offer] :
       {std::pair(Talent(0, 0), "m_goGold"), std::pair(Multiplier(0), "m_goDiamond")}) {
    Buy(button);
    play().Wait(1);
    EXPECT_TRUE(Shows(fmt::format("UIGetResource/root/show/{}", offer)));
    Press("UIGetResource/root/btns/m_btnBack");
  }
  // Equality with a fresh model shows that neither attempt has recorded a purchase.
  EXPECT_EQ(ModelOf<PlantModel>(), PlantModel());
}

TEST_F(Talents, APriceStopsBeingRedOnceAVideoHasPaidForIt) {
  Open(0, 0);
  Buy(Talent(0, 0));
  play().Wait(1);
  // The reference is kept while the offer is open, so the check after the video sees the same text
  // change colour in place.
  const Ref<Text> price = Driver::Find(TipOf(Talent(0, 0)) + "/freeBtn/cost")->GetComponent<Text>();
  EXPECT_NE(price->color, kWhite);
  Press("UIGetResource/root/btns/m_btnSure");
  EXPECT_EQ(price->color, kWhite);
}

TEST_F(Talents, TheNextOneToBuyIsLitAsFarAsLevelsAreWon) {
  Open(kRich, 0);
  for (int bought = 0; bought <= 6; ++bought) {
    // Nine talents in rows of three: with 4 bought, only i = 4 is lit, which is row 1, slot 1.
    // With 6 bought nothing is lit, because row 2 belongs to a level not yet won.
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(Shows(Talent(i / 3, i % 3) + "/next/glow"), i == bought && i < 6) << bought << ' ' << i;
    if (bought < 6) Buy(Talent(bought / 3, bought % 3));
  }
}

TEST_F(Talents, OpenAtTheFirstLevelWithNoTip) {
  Open(0, 0);
  play().Drag(Vec2(500, -200), Vec2(-500, -200));
  play().Wait(3);
  // Makes sure that the drag really moved the list; otherwise finding 1-3 here after coming back
  // would prove nothing.
  ASSERT_NE(Driver::TextOf(Row(2, "levelBg")), "1-3");
  Press(Talent(2, 0));
  Press("UINewInboren/m_btnBack");
  Enter();
  EXPECT_EQ(Driver::TextOf(Row(2, "levelBg")), "1-3");
  EXPECT_THAT(Driver::TextOf(kList), testing::Not(HasSubstr("Unlock")));
}

}  // namespace
