/*
 * Runs the game core against stored preferences: a test puts text there or changes models, lets
 * the world step, then checks the stored text or starts again from it. A saved model is one JSON
 * text under its class name, read at the start and written by a step after a change. StartAt makes
 * a new run over the same database file, so a second call within a test acts as a restart at a
 * chosen time. Unfit text, the daily reset, per-second actions and the player settings are covered
 * too.
 */
#include <fmt/format.h>

#include "engine/device/application.h"
#include "engine/device/preferences.h"
#include "game/core/models/local_data_helper.h"
#include "game/core/spare/player_setting.h"
#include "tests/game/core/core_test.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kDay = 24 * 60 * 60;

class Saving : public CoreTest {
 protected:
  // The start time, 1800014400, is noon UTC, so half a day later is the first second of the next
  // UTC day.
  static constexpr int64_t kMidnight = kStartTime + kDay / 2;

  // The world goes first, because the folder is a member of this class and would otherwise be
  // removed before the base class lets the world go.
  ~Saving() override { world.reset(); }

  // The database is opened before Start, since Start reads the models from it.
  void StartAt(int64_t unixSeconds) {
    NewRun(unixSeconds);
    Preferences::Open(_folder / "preferences.db");
    Start(SmallTables());
  }

  static int LoginDays() { return ModelOf<RoleModel>().LoginDays; }

 private:
  TempFolder _folder;
};

TEST_F(Saving, TheStoredFormOfEveryModel) {
  Start();
  // Five billion does not fit into 32 bits, so the count must be kept and written as a 64-bit
  // number.
  Give(kGold, 5'000'000'000);
  ModelOf<PropsModel>().LotteryCount[71001] = 2;
  ModelOf<RoleModel>().GainPass = {3, 1};
  ModelOf<EquipModel>().SetWorn(1, 7);
  ModelOf<PlantModel>().ActiveInBornList = {1};
  ModelOf<DungeonModel>().StarMap[kFirstLevel] = {1, 0, 1};
  // This model changes as well, yet no key appears for it below: the state of a battle is not
  // saved.
  ModelOf<BattleModel>().RemainSun = 1;
  world->Step();

  EXPECT_EQ(
      Preferences::GetString("PropsModel"),
      R"({"PropMap":{"51001001":5000000000},"LotteryPlantFree":true,"LotteryEquipFree":true,)"
      R"("GuideLotteryDone":false,"KingPlantCount":0,"KingProcessCount":0,"LotteryCount":{"71001":2}})");
  // The date is local time with its offset, so noon UTC may fall on the 15th or already on the
  // 16th. The expected text below therefore takes it from the model.
  const std::string& born = ModelOf<RoleModel>().BornDate;
  EXPECT_THAT(born, testing::MatchesRegex("2027-01-1[56]T..:..:00\\.0000000[+-]..:.."));
  EXPECT_EQ(
      Preferences::GetString("RoleModel"),
      R"({"GainPass":[3,1],"GainAgainCount":{},"AgainSignCount":{},"GetResCount":{},"SignCount":0,)"
      R"("SignDay":false,"LogoutTime":1800014400,"LoginDays":1,"GuideId":1,"WeakCount":{},"BornDate":")" +
          born + "\"}");
  EXPECT_EQ(Preferences::GetString("EquipModel"), R"({"WearEquip":[0,7,0,0,0,0]})");
  EXPECT_EQ(Preferences::GetString("PlantModel"),
            R"({"PlantLevel":{"110001":1,"110002":1},"ActiveInBornList":[1],"ActiveLevelAttr":[]})");
  EXPECT_EQ(Preferences::GetString("DungeonModel"),
            R"({"CurrentId":610001,"StarMap":{"610001":[1,0,1]},"RewardCount":{},"KnowMonster":[]})");
  EXPECT_FALSE(Preferences::HasKey("BattleModel"));
}

TEST_F(Saving, StoredMembersGoOverTheDefaultsAndOnlyAChangeIsWritten) {
  // The spaces and the extra member Retired would be lost in a rewrite, so finding this text
  // unchanged later proves that loading alone writes nothing.
  const std::string stored = R"({ "PlantLevel": {"110002": 4, "110003": 2}, "Retired": 1 })";
  Preferences::SetString("PlantModel", stored);
  Preferences::SetString("PropsModel", "");
  Preferences::SetString("EquipModel", "null");
  Start();
  // 110001 keeps its default level, 110002 goes from 1 to 4 and 110003 is added.
  EXPECT_EQ(ModelOf<PlantModel>().PlantLevel, (CountMap{{110001, 1}, {110002, 4}, {110003, 2}}));
  EXPECT_EQ(ModelOf<EquipModel>().WearEquip, IntList(EquipModel::kSlots)) << "null holds no model";

  // The value is back where it was before the next step, so there is no change to write.
  ++ModelOf<DungeonModel>().CurrentId;
  --ModelOf<DungeonModel>().CurrentId;
  world->Run(2);
  EXPECT_EQ(Preferences::GetString("PlantModel"), stored);
  EXPECT_EQ(Preferences::GetString("PropsModel"), "");
  EXPECT_EQ(Preferences::GetString("EquipModel"), "null");
  EXPECT_FALSE(Preferences::HasKey("DungeonModel"));

  ++ModelOf<DungeonModel>().CurrentId;
  world->Step();
  // A step that wrote without a change would replace this marker.
  Preferences::SetString("DungeonModel", "written once");
  world->Step();
  EXPECT_EQ(Preferences::GetString("DungeonModel"), "written once");
}

TEST_F(Saving, WhatDoesNotFitAModelIsAFailureThatNamesTheKey) {
  const auto read = [] { LocalDataHelper::GetModel<PropsModel>(); };
  const auto fails = testing::ThrowsMessage<std::exception>(HasSubstr("PropsModel"));
  // Besides broken JSON and wrong types, these hold a key that is not a whole number, 2147483648,
  // one too many for 32 bits, and 9223372036854775808, one too many for 64.
  for (const char* text :
       {"{", "[]", R"({"PropMap":[]})", R"({"PropMap":{"1x":1}})", R"({"LotteryPlantFree":1})",
        R"({"KingPlantCount":2147483648})", R"({"PropMap":{"1":9223372036854775808}})"}) {
    Preferences::SetString("PropsModel", text);
    EXPECT_THAT(read, fails) << text;
  }
  Preferences::SetInt("PropsModel", 1);
  EXPECT_THAT(read, fails);
}

TEST_F(Saving, AStampPast2038ComesBackWholeAndAnOldSaveReadsUnchanged) {
  // Noon UTC on 1 January 2040, above 2147483647, the largest signed 32-bit number.
  constexpr int64_t kNoonIn2040 = 2'209'032'000;
  for (const int64_t stamp : {kStartTime, kNoonIn2040}) {
    // Members stand in the order ToJson writes them, because the result is compared as text. The
    // doubled braces are fmt's escape for single ones.
    const std::string stored = fmt::format(
        R"({{"GainPass":[2,1],"GainAgainCount":{{"1":2}},"AgainSignCount":{{"0":1}},"GetResCount":{{"0":5,"1":2}},)"
        R"("SignCount":3,"SignDay":true,"LogoutTime":{},"LoginDays":12,"GuideId":22,"WeakCount":{{}},)"
        R"("BornDate":"2027-01-03T09:30:00.0000000+01:00"}})",
        stamp);
    Preferences::SetString("RoleModel", stored);
    const std::optional<RoleModel> role = LocalDataHelper::GetModel<RoleModel>();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->LogoutTime, stamp);
    EXPECT_EQ(role->ToJson(), stored);
  }
}

TEST_F(Saving, ShortArraysAndUnknownIdsDoNoHarm) {
  Preferences::SetString("EquipModel", R"({"WearEquip":[999]})");
  Preferences::SetString("DungeonModel", R"({"StarMap":{"610001":[1]}})");
  Preferences::SetString("PlantModel", R"({"PlantLevel":{"5":3,"110001":-2},"ActiveInBornList":[99]})");
  // LogoutTime lies on the day of this start, so no daily reset clears the count of -1 before it
  // is used.
  Preferences::SetString("RoleModel", R"({"GetResCount":{"0":-1},"LogoutTime":1800014400})");
  Start(SmallTables());
  EXPECT_EQ(GameHelper::GetWearEquipAttr(GameHelper::kEquipAttack), 0);
  EXPECT_EQ(GameHelper::GetEquipShootCd(), 0);
  EXPECT_EQ(GameHelper::GetInBornAddAttributeValue(InBornType::SunAdd), 0);
  EXPECT_FALSE(GameHelper::IsPlantCanLevelUp(5));
  EXPECT_EQ(GameHelper::GetPlantLevel(kRadish), 1);
  EXPECT_EQ(PropsCtrl::NextResourceOffer(GetResType::Gold), std::nullopt);

  Give(461, 1);
  EquipCtrl::Instance().RequestEquipOneKey();
  // The list of one has grown to six slots: 461 went to the last, and the unknown 999 stayed in
  // the first.
  EXPECT_THAT(ModelOf<EquipModel>().WearEquip, ElementsAre(999, 0, 0, 0, 0, 461));
  ModelOf<EquipModel>().WearEquip = {461};
  EXPECT_FALSE(GameHelper::IsEquipWeapon()) << "it is a piece of another slot";
  // Stars already won are kept: the stored [1] and the new {0, 0, 1} make 1, 0, 1.
  DungeonCtrl::Instance().RequestUpdateDungeonStar(kFirstLevel, {0, 0, 1});
  EXPECT_THAT(ModelOf<DungeonModel>().StarMap[kFirstLevel], ElementsAre(1, 0, 1));
}

TEST_F(Saving, APriceAndWhatItBoughtOutlastARestartAfterOneFrame) {
  StartAt(kStartTime);
  Give(kGold, 150);
  Give(kRadishSeed, 2);
  Give(401, 1);
  world->Step();
  PlantCtrl::Instance().RequestUpgrade(kRadish);
  EquipCtrl::Instance().RequestWearEquip(401);
  DungeonCtrl::Instance().RequestUpdateDungeonStar(kFirstLevel, {1, 1, 0});
  RoleCtrl::Instance().RequestSign();
  // The purchases are stored by this single step; nothing else is called to save them before the
  // restart.
  world->Step();

  StartAt(kStartTime + 1);
  // Nothing is left for the seeds or for 401: an item whose count reaches zero loses its entry.
  EXPECT_THAT(ModelOf<PropsModel>().PropMap, ElementsAre(FieldsAre(kGold, 50), FieldsAre(kDiamond, 60)));
  EXPECT_EQ(GameHelper::GetPlantLevel(kRadish), 2);
  EXPECT_TRUE(GameHelper::IsEquipWeapon());
  EXPECT_EQ(GameHelper::GetDungeonTotalStar(), 2);
  EXPECT_FALSE(ModelOf<RoleModel>().CanSign());
}

TEST_F(Saving, TheDailyResetRunsOncePerUtcDay) {
  StartAt(kMidnight - kDay);
  RoleCtrl::Instance().RequestSign();
  Props().RequestDraw(DrawConstant::NormalPlantId);
  Props().RequestDraw(DrawConstant::NormalEquip);
  Props().RequestGetResource(GetResType::Gold);
  world->Step();

  // This is 86399 seconds after the first start but still the same UTC day, so the used draws stay
  // used. One second later they are free again.
  StartAt(kMidnight - 1);
  EXPECT_EQ(LoginDays(), 1);
  EXPECT_FALSE(ModelOf<PropsModel>().LotteryPlantFree);

  StartAt(kMidnight);
  EXPECT_EQ(LoginDays(), 2);
  EXPECT_TRUE(ModelOf<PropsModel>().LotteryPlantFree && ModelOf<PropsModel>().LotteryEquipFree);
  EXPECT_TRUE(ModelOf<RoleModel>().CanSign());
  EXPECT_THAT(ModelOf<RoleModel>().GetResCount, IsEmpty());
}

TEST_F(Saving, ARunAcrossMidnightLeavesTheNewDayItsReset) {
  StartAt(kMidnight - 4);
  world->Run(1.5);
  EXPECT_NEAR(ModelOf<RoleModel>().LogoutTime, kMidnight - 3, 1);
  world->Run(6);
  // The clock is now past midnight, but the stamp stops at the last second of the old day. Had it
  // moved on, the next start would see the same day and skip the reset.
  EXPECT_EQ(ModelOf<RoleModel>().LogoutTime, kMidnight - 1);
  EXPECT_EQ(LoginDays(), 1);

  StartAt(kMidnight + 60);
  EXPECT_EQ(LoginDays(), 2);
}

TEST_F(Saving, ASecondActionRunsOnceHoweverOftenItIsRegisteredOrSecondsAreSkipped) {
  Start();
  // The action captures nothing, so it counts in a model field that the test can read.
  const GameMgr::SecondAction count = [] { ++ModelOf<BattleModel>().UsedSun; };
  GameMgr::Instance().RegisterSecondUpdate(count);
  GameMgr::Instance().RegisterSecondUpdate(count);
  // The arguments are total times: 3.5 enters a new second, with 1 and 2 skipped, and 3.9 is still
  // in it, which makes one call.
  for (const float elapsed : {0.9F, 3.5F, 3.9F}) GameMgr::Instance().OnUpdate(elapsed);
  GameMgr::Instance().UnRegisterSecondUpdate(count);
  GameMgr::Instance().OnUpdate(5);
  EXPECT_EQ(ModelOf<BattleModel>().UsedSun, 1);
}

TEST_F(Saving, PlayerSettingsComeBackOrStartAfresh) {
  using strut::PlayerSetting;
  PlayerSetting setting = PlayerSetting::Load();
  setting.SetSoundVolume(2, 40);
  setting.SetLowQuality(true);
  PlayerSetting::Save(setting);
  // Loading also acts on the application: it brings the frame rate back to 60.
  Application::SetTargetFrameRate(30);
  EXPECT_EQ(PlayerSetting::Load().GetSoundVolume(2), 40);
  EXPECT_EQ(Application::targetFrameRate(), 60);

  // Unlike a model, broken settings do not throw; the volume is 100 again instead of 40.
  Preferences::SetString("player_setting", "{");
  EXPECT_EQ(PlayerSetting::Load().GetSoundVolume(2), 100);
}

}  // namespace
