/*
 * Checks when a red dot shows by registering a single object under an owner type and a dot type,
 * letting the next check run and reading whether the object is active. The tests change items,
 * models or progress between such calls, and registering again replaces the dot's former rule.
 */
#include "game/core/red_dots/hot_mgr.h"
#include "tests/game/core/core_test.h"

namespace {

class RedDots : public RunningCoreTest {
 protected:
  // The base constructor has started the game by now, so the models and tables that the rules read
  // exist.
  RedDots() { HotMgr::Instance().Init(); }

  // Registers the one dot anew, and tells whether it shows after the next check.
  template <class DotOwner>
  bool Shows(int type, int param = 0) {
    GameEvent::Send(GameEventId::HotPointRegister, dot, TypeHandle::Of<DotOwner>(), std::pair(type, param));
    world->Run(0.12);
    return dot->activeSelf();
  }

  Ref<GameObject> dot = GameObject::Create("dot");
};

TEST_F(RedDots, PlantsThatCanLevelUp) {
  Give(211, 1);  // Would unlock a plant that no list shows.
  EXPECT_FALSE(Shows<UIHome>(Home_PlantUp));
  Give(kLeekSeed, 10);
  EXPECT_TRUE(Shows<UIHome>(Home_PlantUp));
  EXPECT_TRUE(Shows<ItemShowPlant>(PlantLevel_Item, kLeek));
  EXPECT_FALSE(Shows<ItemShowPlant>(PlantLevel_Item, kRadish));
}

TEST_F(RedDots, FreeDrawsOnceTheyAreOpen) {
  EXPECT_TRUE(Shows<UIHome>(Home_Shop));
  ModelOf<PropsModel>().LotteryPlantFree = false;
  EXPECT_FALSE(Shows<UIPlantLottery>(Lottery_Plant));
  EXPECT_TRUE(Shows<UIPlantLottery>(Lottery_Equip));
  // The free plant draw is used up, so the shop's dot now hangs on the equipment draw. That one
  // counts for the home screen only from level 610003, the UnlockParam of row 2 in SystemUnlock,
  // although Lottery_Equip itself showed earlier.
  ModelOf<DungeonModel>().CurrentId = 610002;
  EXPECT_FALSE(Shows<UIHome>(Home_Shop));
  ModelOf<DungeonModel>().CurrentId = 610003;
  EXPECT_TRUE(Shows<UIHome>(Home_Shop));
}

TEST_F(RedDots, WhatAWinOpens) {
  Give(461, 1);
  EXPECT_FALSE(Shows<UIHome>(Home_Equip));
  EXPECT_FALSE(Shows<UIHome>(Home_Summer));
  DungeonCtrl::Instance().RequestUpdateDungeonStar(kFirstLevel, {1, 1, 1});
  EXPECT_TRUE(Shows<UIHome>(Home_Equip));
  EXPECT_TRUE(Shows<UIHome>(Home_Summer));
}

TEST_F(RedDots, ADotFollowsItsRuleOnlyWhileRegistered) {
  EXPECT_FALSE(Shows<UIPlantLottery>(Home_Sign));
  EXPECT_FALSE(Shows<UISign>(Home_Sign));
  EXPECT_TRUE(Shows<UIHome>(Home_Sign));
  // An unregistered dot keeps its last state: it stays lit after the sign-in, and only registering
  // it again turns it off.
  GameEvent::Send(GameEventId::HotPointUnRegister, dot);
  RoleCtrl::Instance().RequestSign();
  world->Run(1);
  EXPECT_TRUE(dot->activeSelf());
  EXPECT_FALSE(Shows<UIHome>(Home_Sign));

  Destroy(dot);  // Without unregistering; nothing may be logged.
  world->Run(1);
}

}  // namespace
