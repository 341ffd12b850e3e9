// How zombies walk, strike, change form, summon, and are carried off.
#include "game/battle/units/item_tornado.h"
#include "tests/game/battle/battle_test.h"

namespace {

constexpr const char* kWalking = R"("MovingSpeed": 60)";
// The level's one zombie comes after a second.
constexpr const char* kQuickLevel = R"("MonsterInterval": 1)";

class Zombies : public BattleTest {
 protected:
  // The level consists of the thrower, who tosses 2.25 s into it.
  void FightThrower() {
    Prepare({.zombies = {{kThrower, R"("Call": "310001,1")"}, {kZombie, "", kWalking}},
             .level = kQuickLevel,
             .waves = R"([{"id": 1, "GreatMonsterID": 310012, "GreatMonsterNum": 1}])"});
    // The wall gives the throw a place to land, and being dead it does not stop the landed zombie
    // from walking on.
    Place(0, kWall)->IsDead = true;
    Fight();
    // Just past the toss, so the thrown zombie is still in the air.
    Run(2.4);
  }
  Ref<ItemTornado> Blow() {
    const Ref<GameObject> object = GameObject::Create("tornado", logic->BulletLayer);
    object->SetLocalPosition({Lane::kLeftEdge, 0});
    const Ref<ItemTornado> tornado = object->AddComponent<ItemTornado>();
    // The tornado finds the battle through this pointer, so it is set before time runs on.
    tornado->Logic = logic;
    return tornado;
  }
};

TEST_F(Zombies, WalkUpToAPlantStrikeItDownAndWalkOn) {
  Prepare({.zombies = {{kZombie, "", R"("MovingSpeed": 60, "Attack": 400)"}}});
  const Ref<ItemPlant> wall = Place(3, kWall);
  Fight();
  // 116 is the distance at which this body touches the plant. The extra 60 gives a walk of one
  // second.
  const Ref<ItemZombie> zombie = Spawn(CellX(3) + 116 + 60);
  Run(2.5);
  EXPECT_NEAR(zombie->ownX(), CellX(3) + 116, 1);
  // One second goes into the walk, and the remaining 1.5 s hold two strikes of 400.
  EXPECT_EQ(Lost(wall), 800);
  Run(1.2);
  EXPECT_TRUE(wall->IsDead);
  // The wall fell to the third strike, but the zombie finishes that strike before it walks on.
  EXPECT_EQ(zombie->status(), ZombieStatus::Attack);
  Run(0.6);
  EXPECT_EQ(Playing(zombie), "move");
}

TEST_F(Zombies, ABrokenShieldChangesTheFormAndItsNarrowerBodyStillReachesThePlant) {
  Prepare({.zombies = {{kZombie, R"("Shield": 10, "ShielDdestroyEffect": "2,50,100")", kWalking}}});
  const Ref<ItemPlant> wall = Place(3, kWall);
  Fight();
  const Ref<ItemZombie> zombie = Spawn(CellX(3) + 116);
  Run(0.1);
  // Measured before the change as a yardstick: the ice has to shrink with the body.
  const float wideIce = zombie->FindChild("freeze")->localScale().x;
  zombie->LoseHp(120);
  // The shield of 10 % holds 100 of 1000 health, so 20 of the 120 get through.
  EXPECT_EQ(Lost(zombie), 20);
  EXPECT_EQ(Playing(zombie), "switch");
  EXPECT_EQ(zombie->GetAddMoveSpeed(), 50);
  Run(1);
  // The body narrows from 100 to 60, half of it 20 less, so contact moves from 116 to 96. The
  // zombie has to close that gap before it can strike again.
  EXPECT_NEAR(zombie->ownX(), CellX(3) + 96, 1.5);
  EXPECT_FLOAT_EQ(zombie->FindChild("freeze")->localScale().x, 0.6F * wideIce);
  const float before = Lost(wall);
  Run(2.1);
  // Two strikes of 10 would make 20; the 100 at the end of the column doubles that.
  EXPECT_EQ(Lost(wall) - before, 40);
  zombie->Die({});
  EXPECT_EQ(Playing(zombie), "die2");
}

TEST_F(Zombies, AnyOtherBrokenShieldGivesDodgeOrNothingButStillChangesTheForm) {
  for (const auto& [effect, dodge] : std::map<std::string, float>{{"1,15", 150}, {"NULL", 0}}) {
    Prepare({.zombies = {{kZombie, fmt::format(R"("Shield": 10, "ShielDdestroyEffect": "{}")", effect)}}});
    Fight();
    const Ref<ItemZombie> zombie = Spawn(500);
    zombie->LoseHp(100);
    // The 15 of the column comes back as 150.
    EXPECT_EQ(zombie->GetAddDodge(), dodge) << effect;
    EXPECT_EQ(zombie->GetAddMoveSpeed(), 0) << effect;
    // The change has to play out first, so that the death is that of the second form.
    Run(0.6);
    zombie->Die({});
    EXPECT_EQ(Playing(zombie), "die2") << effect;
  }
}

TEST_F(Zombies, SwallowingTheLastOneWinsTheBattle) {
  Prepare({.plants = {{kShooter, R"("AttackType": 6, "Swallow": "0,1,0,0,0,3")"}},
           .zombies = {{kZombie, "", kWalking}},
           .level = kQuickLevel});
  Place(7, kShooter);
  Fight();
  Run(2.2);
  ASSERT_THAT(logic->GetAllZombies(), IsEmpty());
  // The win comes after a delay, and a zombie that was swallowed must set it going just like one
  // that was struck down.
  EXPECT_FALSE(logic->End);
  Run(1.3);
  EXPECT_TRUE(Won());
}

TEST_F(Zombies, OneKnockedOffAPlantWalksBackAtOnce) {
  // The long interval matters: a zombie that waited out its 5 s after a strike would not walk in
  // the time measured.
  Prepare({.zombies = {{kZombie, R"("LaunchInterval": 5)", kWalking}}});
  Place(3, kWall);
  Fight();
  const Ref<ItemZombie> zombie = Spawn(CellX(3) + 100);
  Run(0.1);
  const float start = zombie->ownX();
  zombie->RepelDistance(90, 300);
  Run(0.8);
  // 90 at a speed of 300 takes 0.3 s. The other 0.5 s at 60 brings it back by 30.
  EXPECT_NEAR(zombie->ownX() - start, 90 - 30, 2);
}

TEST_F(Zombies, AnInterruptedCallOrChangeEndsInWalking) {
  // The last entry breaks the shield, so a call is cut off by a change. In the other round the
  // change is already running, with a call falling due in it.
  const std::map<std::string, std::function<void(ItemZombie&)>> interruptions{
      {"stun",
       [](ItemZombie& zombie) {
         zombie.AddBuff({BuffType::Dizzy, 0.2F});
       }},
      {"knock-back", [](ItemZombie& zombie) { zombie.RepelDistance(30, 300); }},
      {"each other", [](ItemZombie& zombie) { zombie.LoseHp(100); }}};
  for (const bool changing : {false, true}) {
    for (const auto& [name, interrupt] : interruptions) {
      Prepare({.zombies = {{kSummoner, R"("Call": "310015,3", "Shield": 10)", kWalking}, {kBall}}});
      Fight();
      const Ref<ItemZombie> zombie = Spawn(600, kSummoner);
      Run(2.8);
      // The call falls due 3 s after the spawn. A change begun at 2.8 s is still playing then, so
      // the two collide.
      if (changing) zombie->LoseHp(100);
      Run(0.3);
      ASSERT_EQ(zombie->status(), changing ? ZombieStatus::Change : ZombieStatus::Call);
      interrupt(*zombie);
      Run(1.5);
      EXPECT_EQ(zombie->status(), ZombieStatus::Move) << name << changing;
      // The second form has its own walk, "move2", so the prefix covers both forms.
      EXPECT_THAT(Playing(zombie), testing::StartsWith("move"));
      EXPECT_FALSE(zombie->GetSkeleton()->frozen());
      // A call that is cut off summons nothing; one that falls due in a change waits for it and comes.
      EXPECT_THAT(logic->GetAllZombies(), SizeIs(changing ? 2 : 1)) << name << changing;
    }
  }
}

TEST_F(Zombies, AKnockBackThatBreaksTheShieldLetsTheChangePlayOut) {
  Prepare({.plants = {{kWall, R"("RepelDistance": "30", "BulletSpeed": 300)"}},
           .zombies = {{kZombie, R"("Shield": 10)", kWalking}}});
  const Ref<ItemPlant> wall = Place(0, kWall);
  Fight();
  const Ref<ItemZombie> zombie = Spawn(500);
  // One hit of 100 uses up the shield and pushes the zombie back by 30, so change and knock-back
  // start together.
  Hit(wall, zombie);
  EXPECT_EQ(Playing(zombie), "switch");
  Run(0.7);
  // The push ends within the 0.6 s of the change, which leaves 0.1 s of walking at 60.
  EXPECT_NEAR(zombie->ownX(), 500 + 30 - 60 * 0.1, 1);
  EXPECT_EQ(Playing(zombie), "move2");
  EXPECT_FLOAT_EQ(zombie->GetWidth(), 60);
}

TEST_F(Zombies, ASummonsWaitsOutAPauseAndEndsWithTheSummoner) {
  Prepare({.zombies = {{kSummoner, R"("Call": "310015,1")"}, {kZombie, R"("Call": "310015,1")"}, {kBall}}});
  Fight();
  const ZombieList summoners{Spawn(600, kSummoner), Spawn(600)};
  logic->Pause();
  // The number after the id is the interval in seconds, so calls fall due during the pause. They
  // are held back, and each summoner then brings one zombie, not one for each second missed.
  Run(3.1);
  EXPECT_THAT(logic->GetAllZombies(), SizeIs(2));
  logic->Continue();
  Run(0.6);
  ASSERT_THAT(logic->GetAllZombies(), SizeIs(4));
  EXPECT_EQ(Playing(logic->GetAllZombies().back()), "ani1_1");
  for (const Ref<ItemZombie>& summoner : summoners) summoner->Die({});
  Run(3);
  // The two that were summoned stay; the dead summoners bring no more in 3 s.
  EXPECT_THAT(logic->GetAllZombies(), SizeIs(2));
  EXPECT_FALSE(summoners[0]->object().activeSelf());
}

TEST_F(Zombies, NeitherADueSummonsNorAPlantInReachCutsADeathShort) {
  Prepare({.zombies = {{kSummoner, R"("Call": "310015,1")"}, {kZombie, "", kWalking}, {kBall}}});
  const Ref<ItemPlant> wall = Place(0, kWall);
  Fight();
  const ZombieList zombies{Spawn(600, kSummoner), Spawn(600)};
  logic->Pause();
  // The call falls due within the pause, so it is waiting when the summoner dies.
  Run(1.1);
  logic->Continue();
  // Within reach of the wall, so a living zombie would start to strike here, and the wall's death
  // would send it walking. Neither may replace the death animation.
  zombies[1]->object().SetLocalPosition({CellX(1) - 30, 0});
  for (const Ref<ItemZombie>& zombie : zombies) zombie->Die({});
  Run(0.1);
  wall->Die({});
  Run(0.1);
  for (const Ref<ItemZombie>& zombie : zombies) EXPECT_EQ(Playing(zombie), "die");
  Run(0.5);
  for (const Ref<ItemZombie>& zombie : zombies) EXPECT_FALSE(zombie->object().activeSelf());
  EXPECT_THAT(logic->GetAllZombies(), IsEmpty());
}

TEST_F(Zombies, AThrownZombieHoldsUpTheWinLandsInAPauseAndWalksOn) {
  FightThrower();
  // The thrown zombie is not listed while it flies, so the thrower is the one at the front.
  logic->GetAllZombies().front()->Die({});
  Run(0.6);
  logic->Pause();
  Run(2);
  // The list was empty for a while, but the flight counts as a zombie still to come and holds the
  // win back.
  ASSERT_FALSE(logic->End);
  const Ref<ItemZombie> thrown = logic->GetAllZombies().at(0);
  EXPECT_NEAR(thrown->ownX(), CellX(0) + 30, 0.01);
  logic->Continue();
  EXPECT_EQ(Playing(thrown), "move");
  thrown->Die({});
  Run(1.7);
  EXPECT_TRUE(Won());
}

TEST_F(Zombies, ClearTakesAThrownZombieOutOfTheAir) {
  FightThrower();
  // The thrower and the zombie in the air.
  ASSERT_EQ(logic->MonsterLayer->childCount(), 2);
  logic->Clear();
  Run(2);
  EXPECT_EQ(logic->MonsterLayer->childCount(), 0);
}

TEST_F(Zombies, AThrowerWithNoPlantToAimAtDropsItsOneZombie) {
  Prepare({.zombies = {{kThrower, R"("Call": "310001,1")"}, {kZombie}}});
  Fight();
  EXPECT_EQ(Spawn(300, kThrower)->GetSkeleton()->skin(), "skin_1");
  Run(5);
  // In 5 s at an interval of 1 s it still throws once; the second skin shows that its hands are
  // empty.
  ASSERT_THAT(logic->GetAllZombies(), SizeIs(2));
  EXPECT_EQ(logic->GetAllZombies()[0]->GetSkeleton()->skin(), "skin_2");
  // Without a target the zombie comes down where the thrower stands.
  EXPECT_EQ(logic->GetAllZombies()[1]->object().localPosition(), Vec2(300, 0));
}

TEST_F(Zombies, OneStruckDownBeforeItHasAFigureStaysDown) {
  Prepare({.zombies = {{kZombie, R"("Shield": 10)", kWalking}}});
  Fight();
  const Ref<ItemZombie> zombie = logic->CreateZombie(kZombie, {600, 0});
  logic->AddMonsterIntoBattle(zombie);
  // No time has run since the zombie was created, so its figure has yet to come. When it does, it
  // must not bring the dead back.
  zombie->LoseHp(5000);
  Run(1);
  EXPECT_FALSE(zombie->object().activeSelf());
}

TEST_F(Zombies, TheTornadoCarriesThemToTheEdgeFromWhereTheyWalkInAgain) {
  Prepare({.zombies = {{kZombie, "", kWalking}}});
  Place(0, kWall);
  Fight();
  const Ref<ItemZombie> zombie = Spawn(CellX(0) + 100);
  const Ref<ItemTornado> tornado = Blow();
  Run(4.9);
  EXPECT_TRUE(zombie->IsInTornado);
  EXPECT_NEAR(zombie->ownX(), 640, 5);
  Run(2.1);
  // The reference turns false once the tornado is destroyed.
  EXPECT_FALSE(tornado);
  EXPECT_LT(zombie->ownX(), 620);

  // One tornado is blowing when the battle is lost and another is made after it. Neither may
  // outlive the end.
  Blow();
  logic->BattleLose();
  Blow();
  Run(0.1);
  EXPECT_EQ(Bullets(), 0);
}

}  // namespace
