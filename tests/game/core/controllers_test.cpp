/*
 * Checks the controllers that change the player's lasting data: the bag, draws, plants and
 * talents, equipment, levels and rewards. A test fills the bag, sends requests to the controllers
 * and compares what the models then hold. EventLog gathers the events sent meanwhile, and Take
 * hands them over in order, so a refused request shows as an event that is absent and a model that
 * has not changed. Controllers and models are shared, so within a test each request builds on what
 * earlier ones left, and the order of calls is part of the case.
 */
#include "client/audio/audio_mgr.h"
#include "tests/game/core/core_test.h"

namespace {

using Bag = RunningCoreTest;

TEST_F(Bag, MoneyIsAnnouncedWhenItFliesInOrIsSpent) {
  Props().RequestAddItem(kGold, 100, false);
  Props().RequestAddItem(kRadishSeed, 1, true);
  Props().RequestAddItem(kDiamond, 5, true);
  Props().RequestReduceItem(kGold, 100);
  Props().RequestReduceItem(kRadishSeed, 3);
  // The gold was added with false and is not announced, and seeds are not money, so neither shows
  // here. Spending is announced as a negative amount.
  EXPECT_THAT(money.Take(), ElementsAre(FieldsAre(kDiamond, 5), FieldsAre(kGold, -100)));
  // Gold is back at 0 and leaves the map. The seeds go to 1 - 3 = -2, so RequestReduceItem does
  // not check the stock; a caller has to.
  EXPECT_THAT(ModelOf<PropsModel>().PropMap, ElementsAre(FieldsAre(kRadishSeed, -2), FieldsAre(kDiamond, 5)));
}

TEST_F(Bag, ACountStopsAtTheEndsOfItsRange) {
  // One below the top, so adding 5 would overflow. The diamonds go from 0 to one above the bottom,
  // and 5 less would overflow there.
  Props().RequestAddItem(kGold, INT64_MAX - 1, false);
  Props().RequestAddItem(kGold, 5, false);
  Props().RequestReduceItem(kDiamond, INT64_MAX);
  Props().RequestReduceItem(kDiamond, 5);
  EXPECT_THAT(ModelOf<PropsModel>().PropMap,
              ElementsAre(FieldsAre(kGold, INT64_MAX), FieldsAre(kDiamond, INT64_MIN)));
}

TEST_F(Bag, APlantItemUnlocksItsPlantAndThenTurnsIntoFragments) {
  Props().RequestAddItem(kLeekItem, 3, true);
  EXPECT_EQ(GameHelper::GetPlantLevel(kLeek), 1);
  Props().RequestAddItem(kLeekItem, 3, true);
  // The first call gives the plant and no seeds. The second gives 8 seeds although it names 3
  // items.
  EXPECT_THAT(ModelOf<PropsModel>().PropMap, ElementsAre(FieldsAre(kLeekSeed, 8)));
}

TEST_F(Bag, ACurrencyOfferIsGoodFiveTimesADay) {
  for (int claim = 0; claim < 6; ++claim) Props().RequestGetResource(GetResType::Gold);
  Props().RequestGetResource(GetResType::Diamond);  // It has no row.
  // Five claims of 30; the sixth pays nothing.
  EXPECT_EQ(Held(kGold), 150);
  EXPECT_THAT(money.Take(), SizeIs(5));
  // Gold is counted under key 0, and the offer without a row leaves no count behind.
  EXPECT_EQ(ModelOf<RoleModel>().GetResCount, (CountMap{{0, 5}}));
}

TEST_F(Bag, TheBattlesOffersAreAnnounced) {
  EventLog<> sun(GameEventId::BattleSunChange);
  EventLog<> tornado(GameEventId::TornadoUse);
  Props().RequestGetResource(GetResType::Sun);
  Props().RequestGetResource(GetResType::Skill);
  EXPECT_EQ(ModelOf<BattleModel>().RemainSun, 100);
  EXPECT_THAT(sun.Take(), SizeIs(1));
  EXPECT_THAT(tornado.Take(), SizeIs(1));
}

TEST_F(Bag, EquipmentSortsByGradeAndThenById) {
  for (const int id : {401, 402, 403, 412, kGold}) Give(id, 1);
  // An entry with a count of 0 must not be listed, and neither must gold, which is not equipment.
  Give(461, 0);
  // 412 and 402 share a grade, and there the higher id goes first.
  EXPECT_EQ(Props().GetAllEquip(true), (ItemList{{403, 1}, {412, 1}, {402, 1}, {401, 1}}));
}

class Draws : public RunningCoreTest {
 protected:
  EventLog<ItemPair> drawn{GameEventId::DrawSuccess};
  PropsModel& model = ModelOf<PropsModel>();
};

TEST_F(Draws, TheFirstIsFreeAndEveryFifthIsProtected) {
  // Enough for five draws at 90, while six are made.
  Give(kDiamond, int64_t{5} * 90);
  for (int draw = 0; draw < 6; ++draw) Props().RequestDraw(DrawConstant::NormalPlantId);
  const auto seeds = FieldsAre(ItemPair{kRadishSeed, 3});
  // The fifth draw is the protected one and brings the plant.
  EXPECT_THAT(drawn.Take(),
              ElementsAre(seeds, seeds, seeds, seeds, FieldsAre(ItemPair{kLeekItem, 1}), seeds));
  EXPECT_THAT(money.Take(), SizeIs(5));
  // The diamonds are used up, and the prizes are not here either: a draw announces what was drawn
  // and leaves the bag without it.
  EXPECT_THAT(model.PropMap, IsEmpty());
}

TEST_F(Draws, ShortOfDiamondsItOnlyOffersThem) {
  // One short of the price.
  Give(kDiamond, 89);
  Props().RequestDraw(DrawConstant::GuidePlantId);  // Uses the free draw up.
  // A copy, so that the comparison below covers counters and flags as well as the diamonds.
  const PropsModel before = model;
  Props().RequestDraw(DrawConstant::NormalPlantId);
  EXPECT_EQ(model, before);
  EXPECT_THAT(drawn.Take(), SizeIs(1));
  EXPECT_EQ(Shown<UIGetResource>()->GetArgs<GetResType>(0), GetResType::Diamond);
}

TEST_F(Draws, OneThatTheTablesFailIsNotPaid) {
  Give(kDiamond, 90);
  model.LotteryEquipFree = false;
  // The next draw would be the fifth, the protected one, for which the tables have nothing to
  // give. The exception has to come before payment and counting.
  model.LotteryCount[DrawConstant::NormalEquip] = 4;
  const PropsModel before = model;
  EXPECT_ANY_THROW(Props().RequestDraw(DrawConstant::NormalEquip));
  EXPECT_EQ(model, before);
}

TEST_F(Draws, TwoGoldDrawsOpenOneKingDraw) {
  Props().RequestDraw(DrawConstant::GoldPlantId);
  EXPECT_FALSE(GameHelper::IsKingPlantOpen());
  Props().RequestDraw(DrawConstant::GoldPlantId);
  EXPECT_TRUE(GameHelper::IsKingPlantOpen());
  // Above what two gold draws give, to show that a king draw sets the progress to 0 and does not
  // subtract from it.
  model.KingProcessCount = 3;
  Props().RequestDraw(DrawConstant::KingPlantId);
  EXPECT_FALSE(GameHelper::IsKingPlantOpen());
  EXPECT_EQ(model.KingProcessCount, 0);
  // Neither gold nor king draws use up the free plant draw.
  EXPECT_TRUE(model.LotteryPlantFree);
}

using Plants = RunningCoreTest;

TEST_F(Plants, EachLevelIsBoughtAtItsOwnPrice) {
  EventLog<> upgraded(GameEventId::PlantUpSuccess);
  Give(kGold, 1000);
  Give(kRadishSeed, 5);
  Give(kLeekSeed, 10);
  PlantCtrl::Instance().RequestUpgrade(kRadish);
  PlantCtrl::Instance().RequestUpgrade(kRadish);  // One seed short.
  PlantCtrl::Instance().RequestUpgrade(kLeek);
  // Leek is at level 1 now and has no price for the next step, so the request is refused.
  PlantCtrl::Instance().RequestUpgrade(kLeek);  // No price is not a price of nothing.
  EXPECT_EQ(GameHelper::GetPlantLevel(kRadish), 2);
  EXPECT_EQ(GameHelper::GetPlantLevel(kLeek), 1);
  // The first radish step took 2 of 5 seeds, and the next needs 4. All ten leek seeds went into
  // the unlocking and are gone from the map.
  EXPECT_THAT(ModelOf<PropsModel>().PropMap, ElementsAre(FieldsAre(kRadishSeed, 3), FieldsAre(kGold, 900)));
  EXPECT_THAT(upgraded.Take(), SizeIs(2));
}

TEST_F(Plants, TalentsOpenInOrderAndAreBoughtOnce) {
  EventLog<int> talents(GameEventId::InBornActive);
  EventLog<int> multipliers(GameEventId::LevelAttrActive);
  // Talent 2 is refused until 1 is open, the second 1 is a repeat, and 99 does not exist, so two
  // of the five requests succeed.
  for (const int id : {2, 1, 1, 2, 99}) PlantCtrl::Instance().RequestActiveInBornItem(id);
  for (const int id : {kFirstLevel, kFirstLevel, 99}) PlantCtrl::Instance().RequestActiveLevelAttrs(id);
  EXPECT_THAT(talents.Take(), ElementsAre(FieldsAre(1), FieldsAre(2)));
  EXPECT_THAT(multipliers.Take(), ElementsAre(FieldsAre(kFirstLevel)));
  EXPECT_THAT(money.Take(),
              ElementsAre(FieldsAre(kGold, -30), FieldsAre(kGold, -40), FieldsAre(kDiamond, -7)));
}

class Equipment : public RunningCoreTest {
 protected:
  EquipCtrl& equip = EquipCtrl::Instance();
  EventLog<int> worn{GameEventId::EquipWear};
};

TEST_F(Equipment, MovesBetweenTheBagAndItsSlot) {
  EventLog<int> takenOff(GameEventId::EquipUnWear);
  // Called for its effect alone: the manager has to exist before the first sound is asked for.
  AudioMgr::Instance();
  Give(401, 1);
  Give(402, 1);
  for (const int id : {401, 402, 999}) {
    world->Run(0.1);
    equip.RequestWearEquip(id);
  }
  EXPECT_EQ(GameObject::FindActive("sound_21")->GetComponent<AudioSource>()->starts(), 1);
  // 401 went back into the bag when 402 took its slot, so there is nothing to take off.
  equip.RequestUnWearEquip(401);
  EXPECT_EQ(Props().GetAllEquip(false), (ItemList{{401, 1}}));

  equip.RequestUnWearEquip(402);
  EXPECT_EQ(Props().GetAllEquip(false), (ItemList{{401, 1}, {402, 1}}));
  EXPECT_FALSE(GameHelper::IsEquipWeapon());
  // The events carry the slot, not the item. A swap is reported as wearing alone; taking off is
  // reported for the explicit request. The unknown 999 gives no event.
  EXPECT_THAT(worn.Take(), ElementsAre(FieldsAre(0), FieldsAre(0)));
  EXPECT_THAT(takenOff.Take(), ElementsAre(FieldsAre(0)));
}

TEST_F(Equipment, OneKeyWearsOnlyAHigherGrade) {
  for (const int id : {401, 402, 461}) Give(id, 1);
  equip.RequestEquipOneKey();
  Give(412, 1);
  equip.RequestEquipOneKey();
  // Six slots, with 0 for an empty one. 412 has the grade of 402 and does not replace it.
  EXPECT_THAT(ModelOf<EquipModel>().WearEquip, ElementsAre(402, 0, 0, 0, 0, 461));
  Give(403, 1);
  equip.RequestEquipOneKey();
  EXPECT_EQ(ModelOf<EquipModel>().GetWorn(0), 403);
  EXPECT_THAT(worn.Take(), ElementsAre(FieldsAre(0), FieldsAre(5), FieldsAre(0)));
}

TEST_F(Equipment, ThreePiecesMakeOneOfTheNextGrade) {
  EventLog<int> composed(GameEventId::EquipCompose);
  Give(400, 3);
  Give(401, 5);
  for (const int target : {401, 402, 402}) equip.RequestComposeEquip(target);
  // The three 400s make no 401, so there are still five. One 402 uses three of them, and the two
  // left are too few for another.
  EXPECT_EQ(Props().GetAllEquip(false), (ItemList{{401, 2}, {402, 1}}));
  EXPECT_THAT(composed.Take(), ElementsAre(FieldsAre(402)));
}

using Levels = RunningCoreTest;

TEST_F(Levels, OnlyUpToTheFrontierCanBeStarted) {
  EventLog<std::string> tips(GameEventId::ShowTip);
  BattleCtrl::Instance().RequestStartBattle(kFirstLevel + 1);
  BattleCtrl::Instance().RequestStartBattle(kFirstLevel - 1);  // It has no row.
  // The level after the frontier brings a tip, while the one without a row is dropped silently.
  EXPECT_THAT(tips.Take(), ElementsAre(FieldsAre("PassPreNeed")));
  EXPECT_FALSE(Shown<UICombat>());
  BattleCtrl::Instance().RequestStartBattle(kFirstLevel);
  EXPECT_TRUE(Shown<UICombat>());
}

TEST_F(Levels, ABattleKeepsAccountOfSunAndPlacements) {
  EventLog<> sun(GameEventId::BattleSunChange);
  // Talents and multipliers are set before InitBattleModel, which works them into the starting sun
  // and gold speed.
  ModelOf<PlantModel>().ActiveInBornList = {1, 2, 3};
  ModelOf<PlantModel>().ActiveLevelAttr = {kFirstLevel};
  const auto& battle = ModelOf<BattleModel>();
  ASSERT_TRUE(GameHelper::InitBattleModel(kFirstLevel));
  EXPECT_EQ(battle.LimitPlantMap, (CountMap{{kRadish, 3}, {110002, 1}, {kLeek, 0}}));
  EXPECT_EQ(GameHelper::GetCurrentDungeonMaxPlantCount(kRadish), 2);
  EXPECT_EQ(battle.RemainSun, 200 + 2 * 50 + 50);
  EXPECT_EQ(battle.GoldAddSpeed, 5);

  BattleCtrl::Instance().RequestAddUsePlant(GameDataMgr::Require<HeroCfg>(kRadish));
  // 3 were allowed and one is placed.
  EXPECT_EQ(battle.GetRemainPlantCount(kRadish), 2);
  EXPECT_EQ(battle.UsedSun, 50);
  EXPECT_THAT(sun.Take(), SizeIs(1));

  BattleCtrl::Instance().RequestEndBattle();
  EXPECT_EQ(battle.GetRemainPlantCount(kRadish), 0);
  EXPECT_EQ(battle.UsedSun, 0);
  // The end clears the counts and the used sun but leaves the remaining sun as it was: 350 less
  // the 50 of the placed plant.
  EXPECT_EQ(battle.RemainSun, 300);
}

TEST_F(Levels, AReplayAddsStarsButOpensNothing) {
  EventLog<> advanced(GameEventId::CurrentLevelChange);
  EventLog<int, IntList> stars(GameEventId::DungeonStarChange);
  DungeonCtrl& levels = DungeonCtrl::Instance();
  levels.RequestUpdateDungeonStar(kFirstLevel, {1, 0, 1});
  // A star once won is kept: {1, 0, 1} and {0, 1, 0} make {1, 1, 1}. The frontier moved with the
  // first win and stays there.
  levels.RequestUpdateDungeonStar(kFirstLevel, {0, 1, 0});
  EXPECT_EQ(GameHelper::GetCurrentDungeonId(), kFirstLevel + 1);
  EXPECT_THAT(advanced.Take(), SizeIs(2)) << "the map looks again after every win";
  EXPECT_THAT(stars.Take(), ElementsAre(FieldsAre(kFirstLevel, IntList{1, 0, 1}),
                                        FieldsAre(kFirstLevel, IntList{1, 1, 1})));

  EXPECT_TRUE(levels.IsFirstGainReward(kFirstLevel));
  levels.RequestAddGainRewardCount(kFirstLevel);
  EXPECT_FALSE(levels.IsFirstGainReward(kFirstLevel));
}

class Rewards : public RunningCoreTest {
 protected:
  void SignInAsDay(int day) {
    // The reset makes signing possible again on the same day. The count is one below the wanted
    // day because signing moves on to the next one.
    ModelOf<RoleModel>().DailyReset();
    ModelOf<RoleModel>().SignCount = day - 1;
    role.RequestSign();
  }

  RoleCtrl& role = RoleCtrl::Instance();
  EventLog<> signedIn{GameEventId::SignOk};
};

TEST_F(Rewards, SigningInPaysOnceADayForSevenDays) {
  role.RequestSign();
  role.RequestSign();
  EXPECT_EQ(ModelOf<RoleModel>().SignCount, 1);
  // The count is already 7 here, so the request pays nothing and sends no event.
  SignInAsDay(8);
  EXPECT_THAT(money.Take(), ElementsAre(FieldsAre(kDiamond, 60)));
  EXPECT_THAT(signedIn.Take(), SizeIs(1));
  EXPECT_FALSE(Shown<UIAward>());
}

TEST_F(Rewards, TheExtraSignInRewardComesWithTheLastVideo) {
  // The third video brings the 5 gold, and a fourth brings no more and sends no event.
  for (const int gold : {0, 0, 5, 5}) {
    role.RequestSignAgain(0);
    EXPECT_EQ(Held(kGold), gold);
  }
  EXPECT_THAT(signedIn.Take(), SizeIs(3));
}

TEST_F(Rewards, ThePopupIsToldWhetherAPlantWasAlreadyOwned) {
  // The first round unlocks the plant, so the second finds it owned and gets 8 seeds in its place.
  for (const bool owned : {false, true}) {
    SignInAsDay(2);
    const Ref<UIAward> award = Shown<UIAward>();
    EXPECT_EQ(award->GetArgs<ItemPair>(0), (ItemPair{kLeekItem, 1}));
    EXPECT_EQ(award->GetArgs<int>(1), 0);
    // The flag tells the state before the grant; by the time the popup is up, the plant is
    // unlocked in both rounds.
    EXPECT_EQ(award->GetArgs<bool>(2), owned);
    EXPECT_EQ(Held(kLeekSeed), owned ? 8 : 0);
    award->OnClickBackBtn();
  }
}

TEST_F(Rewards, PacksAreGrantedAtOnceAndShownOneByOne) {
  SignInAsDay(4);
  // Both packs are in the bag before a popup is closed, so a player who leaves early loses
  // nothing.
  EXPECT_EQ(Held(kLeekSeed), 2);
  for (int popup = 0; popup < 2; ++popup) {
    const Ref<UIAward> award = Shown<UIAward>();
    EXPECT_EQ(award->GetArgs<ItemPair>(0), (ItemPair{kLeekSeed, 1}));
    // Closing one popup brings up the next.
    award->OnClickBackBtn();
  }
  EXPECT_FALSE(Shown<UIAward>());
}

TEST_F(Rewards, APassRowGoesFromLockedToDone) {
  EventLog<int> gained(GameEventId::PassLevelRewardGain);
  EventLog<int> gainedAgain(GameEventId::PassLevelAgainGain);
  // The level has not been passed yet, so both requests must do nothing.
  role.RequestGainPassReward(1);
  role.RequestAgainPassReward(1);
  EXPECT_EQ(GameHelper::GetPassRewardStatus(1), RewardStatus::Lock);
  // Row 2 does not exist, which is a status of its own and not a locked row.
  EXPECT_EQ(GameHelper::GetPassRewardStatus(2), RewardStatus::UnKnow);

  DungeonCtrl::Instance().RequestUpdateDungeonStar(kFirstLevel, {1, 0, 1});
  role.RequestGainPassReward(1);
  // The repeat pays nothing: 70 gold arrives once.
  role.RequestGainPassReward(1);
  // The extra reward takes two requests. The first leaves the row at Again, and the second pays
  // the 9 diamonds and closes it.
  role.RequestAgainPassReward(1);
  EXPECT_EQ(GameHelper::GetPassRewardStatus(1), RewardStatus::Again);
  role.RequestAgainPassReward(1);
  EXPECT_EQ(GameHelper::GetPassRewardStatus(1), RewardStatus::Done);
  EXPECT_THAT(money.Take(), ElementsAre(FieldsAre(kGold, 70), FieldsAre(kDiamond, 9)));
  EXPECT_THAT(gained.Take(), ElementsAre(FieldsAre(1)));
  EXPECT_THAT(gainedAgain.Take(), ElementsAre(FieldsAre(1)));
}

}  // namespace
