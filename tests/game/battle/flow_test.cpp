// Waves, pauses, and the end of a battle.
#include "tests/game/battle/battle_test.h"

namespace {

class BattleFlow : public BattleTest {
 protected:
  // Wave 1 has three zombies and wave 2 has one; there is no wave 9.
  void PrepareWaves(std::string level) {
    Prepare(
        {.level = std::move(level), .waves = R"([{"id": 1, "LittleMonsterID": 310001, "LittleMonsterNum": 3},
                          {"id": 2, "LittleMonsterID": 310001, "LittleMonsterNum": 1}, {"id": 3}])"});
  }
  // The zombies fall through damage far above their health, as in play, not through a direct call
  // to Die.
  void KillAll() {
    for (const Ref<ItemZombie>& zombie : logic->GetAllZombies()) zombie->LoseHp(1e6F);
  }
  size_t Alive() const { return logic->GetAllZombies().size(); }
};

TEST_F(BattleFlow, WavesSpawnOnTheirClocksAndMoveTheBar) {
  // Wave 1 sends its zombies at 4, 8 and 12 s. The fourth zombie comes at 24 s, 4 s into a wave
  // that starts at 20, so the missing wave 9 still takes its share of the time.
  PrepareWaves(
      R"("LevelConfiguration": [1, 9, 2], "MonsterInterval": 4, "HpMultiple": 1.5, "AttackMultiple": 2)");
  EventLog<float> bar(GameEventId::UpdateZombieProcess);
  Fight();
  EXPECT_NEAR(std::get<0>(bar.Take().front()), 0.6, 1e-5);
  double now = 0;
  for (const auto& [second, alive] :
       std::map<double, size_t>{{3.8, 0}, {4.2, 1}, {8.2, 2}, {23.8, 3}, {24.2, 4}}) {
    // The map runs in order of time, and the exchange turns each moment into the step from the
    // last one.
    Run(second - std::exchange(now, second));
    EXPECT_EQ(Alive(), alive) << "at " << second;
  }
  EXPECT_NEAR(std::get<0>(bar.Take().back()), 0.842, 0.002);
  EXPECT_NEAR(ModelOf<BattleModel>().PassTime, 24.25, 0.05);
  const Ref<ItemZombie> first = logic->GetAllZombies().front();
  // It stands where it entered, since this setup gives it no speed.
  EXPECT_EQ(first->ownX(), 667);
  EXPECT_EQ(first->MaxHp, 1500);
  EXPECT_EQ(first->Attack, 20);
}

TEST_F(BattleFlow, ANewKindOfZombiePausesOnceForItsTip) {
  PrepareWaves(R"("MonsterInterval": 1)");
  // With no kind known, the first zombie of the level counts as new.
  ModelOf<DungeonModel>().KnowMonster.clear();
  Fight();
  Run(5);
  EXPECT_EQ(Alive(), 1);
  // The clock stood still from the first zombie at 1 s, although 5 s were run.
  EXPECT_NEAR(ModelOf<BattleModel>().PassTime, 1, 0.05);
  EXPECT_EQ(Shown<UIZombieTip>()->mArgs.Get<int>(0), kZombie);
  // The second argument is the callback that lets the battle go on. The next two zombies are of
  // the same kind, so no further tip stops them.
  Shown<UIZombieTip>()->mArgs.Get<Action>(1)();
  Run(2.1);
  EXPECT_EQ(Alive(), 3);
  EXPECT_TRUE(logic->running());
}

TEST_F(BattleFlow, IsWonOnceAndOnlyWhenEveryWaveHasRunEmpty) {
  // Wave 1 sends zombies at 4, 8 and 12 s and wave 2 its one at 5 s, so the waves overlap.
  PrepareWaves(R"("LevelConfiguration": [1, 2], "Interval": 1, "MonsterInterval": 4)");
  EventLog<> ends(GameEventId::BattleEnd);
  Fight();
  Run(5.5);  // The last wave is through, the first is not.
  KillAll();
  Run(7);
  ASSERT_FALSE(logic->End);
  // These are the zombies of 8 and 12 s. The field was empty before them, and that must not have
  // counted as a win.
  ASSERT_EQ(Alive(), 2);
  KillAll();
  Run(1.4);
  EXPECT_FALSE(logic->End);
  Run(2);
  // A loss after the win must change neither the result nor the number of end events.
  logic->BattleLose();
  EXPECT_TRUE(Won());
  EXPECT_THAT(ends.Take(), SizeIs(1));
}

TEST_F(BattleFlow, AWaveWithNobodyInItDoesNotHoldUpTheWin) {
  // Wave 2 sends its zombie at 1 s, and the empty wave 3 starts at 5 s, when the field is already
  // clear.
  PrepareWaves(R"("LevelConfiguration": [2, 3], "Interval": 5, "MonsterInterval": 1)");
  Fight();
  Run(1.5);
  KillAll();
  Run(6);
  EXPECT_TRUE(Won());
}

TEST_F(BattleFlow, APendingWinSurvivesNeitherALossNorClear) {
  // Both ways out are taken while the win is still waiting for its delay.
  for (const auto leave : {&BattleLogic::BattleLose, &BattleLogic::Clear}) {
    PrepareWaves(R"("LevelConfiguration": [2], "MonsterInterval": 1)");
    EventLog<> ends(GameEventId::BattleEnd);
    Fight();
    Run(1.2);
    KillAll();
    Run(0.8);
    std::invoke(leave, *logic);
    Run(1);  // Past the moment the win was due.
    // A loss announces its own end and Clear announces none, so one more event would be the stale
    // win.
    EXPECT_THAT(ends.Take(), SizeIs(leave == &BattleLogic::BattleLose ? 1 : 0));
    logic->Clear();
    Fight();
    Run(1.5);
    // The old win must not end the new fight, nor may zombies of the old one remain on the layer.
    EXPECT_FALSE(logic->End);
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(logic->MonsterLayer->childCount(), 1);
  }
}

TEST_F(BattleFlow, ContinueNeedsAFightUnderWay) {
  Prepare({});
  // Pause followed by Continue could wrongly start the clock, so the lambda reports whether
  // PassTime stays at 0 over a second. It may do so before the fight, after a loss and after
  // Clear, but not in a fight.
  const auto staysStill = [&] {
    ModelOf<BattleModel>().PassTime = 0;
    logic->Pause();
    logic->Continue();
    Run(1);
    return ModelOf<BattleModel>().PassTime == 0;
  };
  EXPECT_TRUE(staysStill());
  Fight();
  EXPECT_FALSE(staysStill());
  logic->BattleLose();
  EXPECT_TRUE(staysStill());
  logic->Clear();
  EXPECT_TRUE(staysStill());
}

TEST_F(BattleFlow, AZombieThatGetsThroughBringsOneOfferAndThenTheLoss) {
  Prepare({.zombies = {{kZombie, "", R"("MovingSpeed": 100)"}}});
  Fight();
  logic->ShowRepel = false;
  const Ref<ItemZombie> zombie = Spawn(-90);
  Spawn(0);
  Run(3);
  // In 3 s at 100 a second it would have reached -390. It stands just past -100 because the battle
  // stopped there for the offer.
  EXPECT_NEAR(zombie->ownX(), -101, 1);
  EXPECT_EQ(Shown<UIGetResource>()->mArgs.Get<GetResType>(0), GetResType::Skill);
  Shown<UIGetResource>()->mArgs.Get<Action>(1)();
  // The second zombie also gets through in this time, about a second after the first, and must
  // bring no second offer.
  Run(5.5);
  EXPECT_TRUE(logic->running());
  Run(0.5);
  EXPECT_TRUE(logic->End);
  EXPECT_FALSE(Won());
}

TEST_F(BattleFlow, QueriesKeepToTheirBounds) {
  Prepare({.plants = {{kWall}, {kShooter, R"("NotBeTargeted": "1")"}}});
  const Ref<ItemPlant> plant = Place(0, kWall);
  Place(1, kShooter);
  Fight();
  const Ref<ItemZombie> zombie = Spawn(667);
  const auto put = [&](float x) { zombie->object().SetLocalPosition({x, 0}); };
  // At the spawn edge the reach of type 2 already covers the zombie and that of type 1 does not.
  EXPECT_TRUE(logic->GetZombieInAttackDistance(*plant, 2, 1));
  EXPECT_FALSE(logic->GetZombieInAttackDistance(*plant, 1));
  EXPECT_TRUE(logic->HaveZombieInDaifuDistance());
  EXPECT_FALSE(logic->GetZombieInAttackDistanceOfDaifu());
  put(CellX(0));
  // A zombie level with the plant is out of reach for type 1, yet it still counts as in front of
  // it.
  EXPECT_FALSE(logic->GetZombieInAttackDistance(*plant, 1));
  EXPECT_THAT(logic->GetAllZombieFrontOfPlant(*plant), SizeIs(1));
  put(CellX(0) + 116);
  // A reach of one cell ends at 116, which is included; 117 needs two.
  EXPECT_TRUE(logic->GetZombieInAttackDistance(*plant, 6, 1));
  // The shooter in cell 1 is passed over because of NotBeTargeted.
  EXPECT_EQ(logic->GetPlantInAttackDistance(*zombie), plant);
  put(CellX(0) + 117);
  EXPECT_FALSE(logic->GetZombieInAttackDistance(*plant, 6, 1));
  EXPECT_TRUE(logic->GetZombieInAttackDistance(*plant, 6, 2));
  EXPECT_FALSE(logic->GetPlantInAttackDistance(*zombie));
  // -1 means that there is no cell to give.
  EXPECT_EQ(logic->GetCornBornIndex(*zombie, 1), -1);
  put(CellX(6) + 60);
  EXPECT_EQ(logic->GetCornBornIndex(*zombie, 1), 7);
  const Ref<ItemZombie> nearer = Spawn(0);
  // The nearer zombie is picked although it came later, and a dead one is no longer found.
  EXPECT_EQ(logic->GetZombieInAttackDistance(*plant, 1), nearer);
  nearer->Die({});
  EXPECT_EQ(logic->GetZombieInAttackDistance(*plant, 1), zombie);
}

}  // namespace
