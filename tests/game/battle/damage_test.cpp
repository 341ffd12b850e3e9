// What a hit does: its arithmetic, its effects, and death.
#include "tests/game/battle/battle_test.h"

namespace {

// plant and zombie hold the pair a test watches. Duel fills both; a test that needs more kinds,
// other cells or several rounds calls Prepare itself and fills them by hand.
class Damage : public BattleTest {
 protected:
  // A plant in cell 0 and a zombie far from it.
  void Duel(const Kind& plantKind, const Kind& zombieKind = {kZombie}) {
    // The kinds go into the tables first, since Place and Spawn look units up by id. The plant
    // stands before Fight, and the zombie enters a fight that is already under way.
    Prepare({.plants = {plantKind}, .zombies = {zombieKind}});
    plant = Place(0, plantKind.id);
    Fight();
    zombie = Spawn(500);
  }

  Ref<ItemPlant> plant;
  Ref<ItemZombie> zombie;
};

TEST_F(Damage, EachBonusOfAHit) {
  // A plain hit costs 100, so 200 is the total when a bonus does not apply.
  struct Case {
    const char* skill;
    // Bonuses are percentages that add up. The second entry of HabitusAddAttack, for a body of
    // type 2, gives 20, and StorageAddAttack gives 15 for each of 2 whole seconds, so a hit costs
    // 150. A list with one entry has nothing for type 2.
    float lost;
    // Columns of the shooter itself. Its own race does not count for RaceAddAttack: race 1 gives
    // nothing, while race 3, that of the walls, gives 30. The critical hit shows that fractions
    // are dropped, as 155.7 becomes 155.
    const char* stats = "";
    // Columns of the zombie's skill. AttributeDerate "2,40" takes 40 % off a hit of attribute 2
    // and leaves other hits alone. A shield of 15 is 15 % of 1000 health, so it soaks up 150 of
    // the 200.
    const char* zombieSkill = "";
  };
  // Two hits, each charged 2.5 s, on a medium zombie; one plant and two zombies are dead.
  for (const Case& test :
       std::vector<Case>{{"", 200},
                         {"", 2 * 155, R"("Crit": 1, "CritDam": 1.557)"},
                         {R"("HabitusAddAttack": [10, 20, 30], "StorageAddAttack": "15")", 2 * 150},
                         {R"("HabitusAddAttack": [10])", 200},
                         {R"("Attribute": 2)", 2 * 60, "", R"("AttributeDerate": "2,40")"},
                         {"", 200, "", R"("AttributeDerate": "2,40")"},
                         {R"("RaceAddAttack": "3,30")", 2 * 130},
                         {R"("RaceAddAttack": "1,30")", 200, R"("RaceType": 1)"},
                         {R"("EnemyDeathAddAttack": "5")", 2 * 110},
                         {R"("FriendlyDeathAddAttack": "40")", 2 * 140},
                         {R"("Frost": "0,0,9", "FrostAddAttack": "35")", 100 + 135},
                         {R"("Swallow": "0,1,0,0,50,9")", 2 * 150},
                         {R"("CartridgeAddAttack": "25")", 2 * 125},
                         {"", 50, "", R"("Shield": 15)"},
                         {R"("LgnoreShield": 1)", 200, "", R"("Shield": 15)"}}) {
    Prepare({.plants = {{kShooter, test.skill, test.stats}, {kWall, "", R"("RaceType": 3)"}},
             .zombies = {{kZombie, test.zombieSkill, R"("HabitusType": 2)"}}});
    plant = Place(0, kShooter);
    for (const int cell : {1, 2, 3}) Place(cell, kWall);
    Fight();
    zombie = Spawn(500);
    // These deaths come before the first hit, so both hits carry the full bonus: twice 5 for the
    // zombies, once 40 for the plant.
    for (const Ref<BattleActor>& fallen : ActorList{plants[1], Spawn(600), Spawn(600)}) fallen->Die({});
    // Two hits are needed for the frost case: the first lands on an unfrosted zombie for 100, and
    // the second finds the frost and costs 135.
    Hit(plant, zombie, 2.5F);
    Hit(plant, zombie, 2.5F);
    EXPECT_FLOAT_EQ(Lost(zombie), test.lost) << test.skill << test.stats << test.zombieSkill;
  }
}

TEST_F(Damage, OnlyPlantsOnTheWayLendTheirBonusAndTheirStrongestBurn) {
  Prepare({.plants = {{kShooter},
                      {1, R"("CartridgeAddAttack": "25", "CartridgeAddBurn": "8,2")"},
                      {2, R"("CartridgeAddBurn": "5,3")"}}});
  plant = Place(1, kShooter);
  // Cell 0 lies behind the shooter and cell 7 beyond the zombie. Cell 2 alone lends its 25, which
  // makes 125; all three would make 175.
  for (const int cell : {0, 2, 7}) Place(cell, 1);
  Place(3, 2);
  Fight();
  zombie = Spawn(CellX(5));
  Hit(plant, zombie);
  EXPECT_EQ(Lost(zombie), 125);
  // The burn is kept on the shooter. "5,3" from cell 3 beats "8,2" from cell 2, so the larger
  // first number does not decide.
  EXPECT_EQ(plant->HitBurn, "5,3");
}

TEST_F(Damage, TalentsRaiseAPlant) {
  Prepare({.plants = {{kWall, "", R"("CritDam": 1.5)"}},
           .more = {{"NewInbornCfg",
                     R"([{"id": 1, "Type": 1, "Addition": 10}, {"id": 2, "Type": 2, "Addition": 20},
                                         {"id": 3, "Type": 3, "Addition": 1000}, {"id": 4, "Type": 4, "Addition": 50}])"}}});
  ModelOf<PlantModel>().ActiveInBornList = {1, 2, 3, 4};
  plant = Place(0, kWall);
  Fight();
  zombie = Spawn(500);
  Hit(plant, zombie);
  // Talent 2 adds 20 % to 1000 health.
  EXPECT_EQ(plant->CurrentHp, 1200);
  // Talent 1 raises 100 to 110, talent 3 makes the critical hit certain, and talent 4 lifts its
  // factor from 1.5 to 2.
  EXPECT_EQ(Lost(zombie), 220);
}

TEST_F(Damage, ADodgeIsRolledUnlessTheSkillMustHit) {
  for (const auto& [skill, lost] : std::map<std::string, float>{{"", 700}, {R"("MustHit": "1")", 1000}}) {
    // An attack of 1 makes the health lost equal the number of hits that landed, and 5000 health
    // outlasts all 1000 of them.
    Duel({kWall, skill, R"("Attack": 1)"}, {kZombie, "", R"("Dodge": 0.3, "MaxHp": 5000)"});
    const int children = zombie->object().childCount();
    for (int hit = 0; hit < 1000; ++hit) Hit(plant, zombie);
    // For 1000 rolls at 0.3 the standard deviation is about 14.5, so 40 leaves room for chance.
    EXPECT_NEAR(Lost(zombie), lost, 40);
    // A dodged hit hangs one child on the zombie and a landed one leaves none, so the children
    // count the misses.
    EXPECT_EQ(zombie->object().childCount() - children, 1000 - Lost(zombie));
    Run(0.3);
    EXPECT_EQ(zombie->object().childCount(), children);
    EXPECT_EQ(zombie->GetSkeleton()->color, kWhite);
  }
}

TEST_F(Damage, AThresholdGivesInvincibilityAndABatteredLook) {
  Duel({kWall, R"("Unmatched": "25,3")"});
  plant->LoseHp(240);
  EXPECT_FALSE(plant->IsWudi());
  // Now 260 of 1000 is gone, past the 25 % step. The plant turns invincible, and the 5000 that
  // follows costs nothing.
  plant->LoseHp(20);
  plant->LoseHp(5000);
  EXPECT_EQ(plant->CurrentHp, 740);
  EXPECT_EQ(plant->GetSkeleton()->skin(), "skin_2");
  Run(3.1);
  // This loss takes the total from 260 to 760, past the steps at 500 and 750 together, which
  // leaves two buffs in the list.
  plant->LoseHp(500);
  EXPECT_THAT(plant->BuffList, SizeIs(2));
  EXPECT_EQ(plant->GetSkeleton()->skin(), "skin_3");
}

TEST_F(Damage, FrostSlowsUntilItWearsOff) {
  Duel({kWall, R"("Frost": "40,20,2")"}, {kZombie, "", R"("MovingSpeed": 50)"});
  const float start = zombie->ownX();
  Hit(plant, zombie);
  // A second frost does not slow further: the speed stays at 60 %, which is 30 a second instead of
  // 50.
  Hit(plant, zombie);
  Run(1);
  EXPECT_NEAR(start - zombie->ownX(), 30, 0.1);
  EXPECT_TRUE(Shows(zombie, "frost"));
  EXPECT_FLOAT_EQ(zombie->GetSkeleton()->timeScale, 0.6F);
  Run(2);
  // Two seconds at 30 and one at 50 make 110.
  EXPECT_NEAR(start - zombie->ownX(), 110, 1);
  EXPECT_FALSE(Shows(zombie, "frost"));
  EXPECT_EQ(zombie->GetSkeleton()->timeScale, 1);
}

TEST_F(Damage, ABurnStacksTicksAndGoesOutWithItsUnit) {
  Prepare(
      {.plants = {{kWall, R"("HitBurn": "20,3")"}}, .zombies = {{kZombie, R"("AttributeDerate": "2,50")"}}});
  plant = Place(0, kWall);
  const Ref<ItemPlant> other = Place(1, kWall);
  Fight();
  zombie = Spawn(500);
  // The fourth hit adds no stack, but its own 100 still counts, so the five hits make the 500
  // below.
  for (int hit = 0; hit < 4; ++hit) Hit(plant, zombie);
  Hit(other, zombie);
  Run(2.1);
  // Each plant's burn ticks by itself: three stacks of 20 % and one, halved.
  EXPECT_EQ(Lost(zombie), 500 + 2 * (30 + 10));
  EXPECT_TRUE(Shows(zombie, "burn"));
  // With 1 health left, the next tick kills, and the flame has to go although the burn had not
  // been put out.
  zombie->CurrentHp = 1;
  Run(1);
  EXPECT_TRUE(zombie->IsDead);
  EXPECT_FALSE(Shows(zombie, "burn"));
}

TEST_F(Damage, AStunLastsByBodySizeAndTheWalkGoesOnAfterIt) {
  // After the chance of 100 come the seconds by body size. Type 2 takes the second of them, 1 for
  // the stun and 0.5 for the freeze, and type 3 has no entry. The longer effect decides when the
  // walk resumes.
  const Kind stunner{kWall, R"("ProbabilityStun": "100,3,1", "ProbabilityFreeze": "100,3,0.5")"};
  Duel(stunner, {kZombie, "", R"("MovingSpeed": 50, "HabitusType": 2)"});
  const float start = zombie->ownX();
  Hit(plant, zombie);
  // A pause in the middle of a stun must not set the figure moving again.
  logic->Pause();
  logic->Continue();
  Run(0.9);
  EXPECT_EQ(zombie->ownX(), start);
  EXPECT_TRUE(zombie->GetSkeleton()->frozen());
  Run(0.3);
  EXPECT_LT(zombie->ownX(), start);
  EXPECT_FALSE(zombie->GetSkeleton()->frozen());
  EXPECT_EQ(Playing(zombie), "move");

  for (const Kind& proof :
       {Kind{kZombie, R"("ImmunityDizzy": true)"}, Kind{kZombie, "", R"("HabitusType": 3)"}}) {
    Duel(stunner, proof);
    Hit(plant, zombie);
    EXPECT_FALSE(zombie->IsDizzy());
  }
}

TEST_F(Damage, ABombGoesOffOnceAtItsFirstHit) {
  Prepare({.plants = {{kWall, R"("DeathExplosion": "2,300", "SubsistAddAttack": "5,10")"}},
           .zombies = {{kZombie}, {kOtherZombie, R"("RaceDerate": "1")"}}});
  plant = Place(0, kWall);
  Fight();
  // A range of 2 cells ends 50 past the centre of cell 2, so the zombie at 51 is spared. The third
  // stands well inside but is exempt through RaceDerate.
  const ZombieList zombies{Spawn(CellX(2) + 50), Spawn(CellX(2) + 51), Spawn(CellX(2), kOtherZombie)};
  EventLog<Ref<BattleActor>> deaths(GameEventId::ItemPlantDie);
  Hit(zombies[1], plant);
  Hit(zombies[1], plant);
  // 300 % of 100 is 300, and the bonus of 50 %, the least that "5,10" gives, makes it 450. A
  // second explosion would show as 900.
  EXPECT_THAT((std::vector{Lost(zombies[0]), Lost(zombies[1]), Lost(zombies[2])}), ElementsAre(450, 0, 0));
  EXPECT_THAT(deaths.Take(), SizeIs(1));
  Run(0.7);
  EXPECT_FALSE(plant->object().activeSelf());
}

TEST_F(Damage, TheDeadNeitherStrikeBackNorDropTwice) {
  Duel({kWall, R"("Counterattack": 1)"}, {kZombie, "", R"("Attack": 5000)"});
  Hit(zombie, plant);
  Hit(zombie, plant);
  // The first blow kills the plant and is still answered, for 100. The second meets a dead plant
  // and is not.
  EXPECT_EQ(Lost(zombie), 100);
  EventLog<Ref<BattleActor>> drops(GameEventId::MonsterDead);
  // Three ways to die, one after the other, may announce a single death.
  zombie->LoseHp(5000);
  zombie->Die({});
  zombie->BeSwallow(*plant);
  EXPECT_THAT(drops.Take(), SizeIs(1));
}

TEST_F(Damage, APlantKilledInMidAttackIsRebornAndAttacksAgain) {
  Duel({kWall, R"("AttackType": 2, "BeReborn": 1)"});
  ASSERT_EQ(Playing(plant), "attack");
  plant->Die({});
  // The rebirth falls due while the pause holds the death's animation.
  logic->Pause();
  Run(3);
  logic->Continue();
  Run(1.5);
  EXPECT_TRUE(plant->object().activeSelf());
  EXPECT_EQ(plant->CurrentHp, 1000);
  Run(0.5);
  EXPECT_EQ(Lost(zombie), 100);
}

TEST_F(Damage, WhatAPlantLeavesBehindAttacksAndKeepsNothingOfIt) {
  Prepare(
      {.plants = {
           {1,
            R"("AttackType": 2, "DeathCall": 2, "SelfRangeDamage": "1", "Unmatched": "25,3", "SkillPriority": "3")"},
           {2, R"("AttackType": 2, "LaunchInterval": 9)", R"("Attack": 7)"},
           {3, R"("AttackType": 2)"}}});
  plant = Place(0, 1);
  Fight();
  zombie = Spawn(500);
  plant->Die({});
  Run(5);
  EXPECT_EQ(plant->GetHeroId(), 2);
  // One attack of 7 fits into the 5 s, because the successor waits 9 s between attacks.
  EXPECT_EQ(Lost(zombie), 7);
  // 60 % is far past the 25 % at which the first plant would have turned invincible, so the column
  // did not carry over.
  plant->LoseHp(600);
  EXPECT_FALSE(plant->IsWudi());
}

}  // namespace
