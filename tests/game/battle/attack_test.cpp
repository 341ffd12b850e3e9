// The attacks of the plants and the hero, and their bullets.
#include "client/widgets/drag_handler.h"
#include "game/battle/units/item_daifu.h"
#include "tests/game/battle/battle_test.h"

namespace {

// Each of these attacks once within a test's seconds.
std::string Shot(int attackType, std::string_view more = "") {
  // The long interval leaves room for a single attack, so a loss can be read as the effect of one
  // volley. Members in `more` come last and may repeat a key above, such as LaunchInterval, to
  // replace it.
  return fmt::format(R"("AttackType": {}, "LaunchInterval": 60, "BulletModel": "shot", "BulletSpeed": 600,
                        "BulletEffect": "effect"{}{})",
                     attackType, more.empty() ? "" : ",", more);
}

class Attacks : public BattleTest {
 protected:
  // The wall is listed only to have rows in the tables, for a skill that calls it; the plant of
  // `kind` alone is placed.
  Ref<ItemPlant> FightWith(const Kind& kind, int cell = 0) {
    Prepare({.plants = {kind, {kWall}}});
    Place(cell, kind.id);
    Fight();
    return plants[cell];
  }

  // One behind cell 2, and four in front of it.
  ZombieList SpawnCrowd() { return {Spawn(-400), Spawn(100), Spawn(200), Spawn(250), Spawn(600)}; }

  static std::vector<float> Losses(const ZombieList& zombies) {
    std::vector<float> losses;
    for (const Ref<ItemZombie>& zombie : zombies) losses.push_back(Lost(zombie));
    return losses;
  }

  // The last digit of `weapon` is its kind. The charge takes 1 s, and a hit deals 30.
  Ref<ItemDaifu> FightWithHero(int weapon, int attackType) {
    // The weapon is listed as a plant only to get a skill row under its id, which the SkillID of
    // the worn equipment then points to. No plant stands on the board.
    Prepare({.plants = {{weapon, Shot(attackType, R"("LaunchInterval": 2, "Scope": 2)")}},
             .more = {{"EquipCfg",
                       fmt::format(R"([{{"id": 1, "SkillID": {}, "Attack": 30, "Speed": 1}}])", weapon)}}});
    ModelOf<EquipModel>().SetWorn(0, 1);
    Fight();
    const auto prefab = Packages::Default().LoadSync<GameObject>("prefab_item_daifu").As<GameObject>();
    const Ref<ItemDaifu> hero = Instantiate(prefab)->AddComponent<ItemDaifu>();
    hero->object().SetLocalPosition({-600, 0});
    hero->Init();
    hero->Logic = logic;
    return hero;
  }
  static void TapField() { GameEvent::Send(GameEventId::BattleClick); }
};

TEST_F(Attacks, EachKindHitsWhomItShouldAndLeavesNoBullet) {
  // Losses follow the order of SpawnCrowd: x = -400, 100, 200, 250, 600. The triple's three shells
  // each hurt the zombies at 100 and 200, hence 300 twice, but do not reach 250. A close attack of
  // type 6 reaches nobody until Scope is 2, and then takes only the nearest.
  const std::vector<std::pair<Kind, std::vector<float>>> cases{
      {{kShooter, Shot(2)}, {0, 100, 0, 0, 0}},
      {{kTriple, Shot(2)}, {0, 300, 0, 0, 0}},
      {{kShooter, Shot(2, R"("PerpetualAttack": "100,4")")}, {0, 400, 0, 0, 0}},
      {{kShooter, Shot(2, R"("PerpetualAttack": "0,4")")}, {0, 100, 0, 0, 0}},
      {{kShooter, Shot(2, R"("BulletSpeed": 0, "BulletModel": "NULL")")}, {0, 100, 100, 100, 100}},
      {{kShooter, Shot(2, R"("HarmType": 3)")}, {0, 100, 100, 100, 100}},
      {{kShooter, Shot(3)}, {0, 100, 0, 0, 0}},
      {{kShooter, Shot(3, R"("HarmType": 2)")}, {0, 100, 100, 0, 0}},
      {{kShooter, Shot(3, R"("SkillName": "Corn missile")")}, {0, 100, 100, 100, 0}},
      {{kTriple, Shot(4)}, {0, 300, 300, 0, 0}},
      {{kShooter, Shot(5, R"("Scope": 2)")}, {0, 100, 100, 100, 0}},
      {{kShooter, Shot(5, R"("TargetNum": 999)")}, {100, 100, 100, 100, 100}},
      {{kShooter, Shot(6)}, {0, 0, 0, 0, 0}},
      {{kShooter, Shot(6, R"("Scope": 2)")}, {0, 100, 0, 0, 0}}};
  for (const auto& [kind, losses] : cases) {
    FightWith(kind, 2);
    const ZombieList crowd = SpawnCrowd();
    Run(3);
    EXPECT_EQ(Losses(crowd), losses) << kind.skill;
    EXPECT_EQ(Bullets(), 0) << kind.skill;
  }
}

TEST_F(Attacks, ComeAtTheSkillsIntervalWhichFrostStretches) {
  const Ref<ItemPlant> plant = FightWith({kShooter, R"("AttackType": 2)"});
  const Ref<ItemZombie> zombie = Spawn(500);
  Run(2.9);
  EXPECT_EQ(Lost(zombie), 300);
  plant->AddBuff({BuffType::Frost, 99, 0, 50});
  Run(4);
  // Two more hits in 4 s, where the usual interval of 1 s would have brought four.
  EXPECT_EQ(Lost(zombie), 500);
}

TEST_F(Attacks, AReekHurtsOnlyThePlantsInFront) {
  Prepare({.plants = {{kShooter, R"("AttackType": 2, "FriendlyDamage": "1")"}, {kWall}}});
  const PlantList row{Place(0, kWall), Place(1, kShooter), Place(2, kWall)};
  Fight();
  // Gives the shooter something to attack; half a second is enough for one attack, so the wall in
  // front loses 100 once.
  Spawn(500);
  Run(0.5);
  EXPECT_THAT((std::vector{Lost(row[0]), Lost(row[1]), Lost(row[2])}), ElementsAre(0, 0, 100));
}

TEST_F(Attacks, AShotHitsAZombieThatIsNearerThanTheMuzzle) {
  FightWith({kShooter, Shot(2)});
  // The muzzle is 56 ahead of the plant, so a bullet starts out beyond this zombie.
  const Ref<ItemZombie> zombie = Spawn(CellX(0) + 30);
  Run(1);
  EXPECT_EQ(Lost(zombie), 100);
}

TEST_F(Attacks, BulletsStandStillInAPauseAndGoAtTheEnd) {
  for (const std::string& skill : {Shot(2, R"("PerpetualAttack": "100,5")"), Shot(4)}) {
    for (const bool lost : {false, true}) {
      FightWith({kShooter, skill});
      const Ref<ItemZombie> zombie = Spawn(0);
      Run(0.35);  // In the middle of the burst.
      ASSERT_GT(Bullets(), 0);
      lost ? logic->BattleLose() : logic->Pause();
      Run(3);
      EXPECT_EQ(Lost(zombie), 0);
      // A pause keeps the bullets in the air and a defeat removes them. Continue then lets the
      // paused ones land, but must not revive a lost fight.
      EXPECT_EQ(Bullets() == 0, lost);
      logic->Continue();
      Run(2);
      EXPECT_EQ(Lost(zombie) == 0, lost);
    }
  }
}

TEST_F(Attacks, AHitEffectStandsUprightWhateverItsShellDid) {
  for (const std::string& skill :
       {Shot(4, R"("BulletAngle": 300)"), Shot(3, R"("SkillName": "Corn missile")")}) {
    FightWith({kShooter, skill});
    const Ref<ItemZombie> zombie = Spawn(-50);
    Run(1);
    // Until the hit, the layer's first child is still the shell in flight, which may well be
    // tilted.
    ASSERT_GT(Lost(zombie), 0);
    EXPECT_EQ(logic->BulletLayer->GetChild(0)->Child("m_skeleton")->worldTransform().y, Vec2(0, 1));
  }
}

TEST_F(Attacks, APrioritySkillSwallowsAndThenDigestsWhileTheBaseSkillGoesOn) {
  constexpr int kChomp = 4100078;
  Prepare({.plants = {{kShooter, R"("AttackType": 2, "SkillPriority": "4100078")"},
                      {kChomp, R"("AttackType": 6, "Swallow": "0,1,0,0,50,3")"}}});
  const Ref<ItemPlant> plant = Place(0, kShooter);
  Fight();
  const ZombieList zombies{Spawn(CellX(0) + 50), Spawn(CellX(0) + 60)};
  EXPECT_EQ(Playing(plant), "attack2");
  Run(2.9);
  EXPECT_FALSE(zombies[0]->object().activeSelf());
  // The base skill's two hits, dealt while the plant is still digesting the first zombie.
  EXPECT_EQ(Lost(zombies[1]), 200);
  Run(1.5);
  // Hits of 100 a second could not have taken 1000 points by now, so this zombie was swallowed
  // too.
  EXPECT_TRUE(zombies[1]->IsDead);
}

TEST_F(Attacks, AKillSwitchesTheSkillForOneAttack) {
  Prepare({.plants = {{kShooter, R"("AttackType": 2, "KillTrigger": "7")"},
                      {7, R"("AttackType": 2, "KillTrigger": "7", "HabitusAddAttack": [200])"}}});
  Place(0, kShooter);
  Fight();
  // Without a bullet the attack strikes the whole row, so the first one kills this zombie and also
  // takes 100 from the next. The kill brings skill 7 for the second attack, 100 plus 200 percent,
  // and the third is the base skill again.
  Spawn(100)->CurrentHp = 1;
  const Ref<ItemZombie> next = Spawn(200);
  Run(2.9);
  EXPECT_EQ(Lost(next), 100 + 300 + 100);
}

TEST_F(Attacks, ManualFireWaitsForATapAndGrowsMeanwhile) {
  const Ref<ItemPlant> plant = FightWith(
      {kShooter, Shot(2, R"("LaunchInterval": 2, "OperateTransmit": "1", "StorageAddAttack": "30")")});
  const Ref<ItemZombie> zombie = Spawn(-200);
  Run(3.4);
  EXPECT_TRUE(Shows(plant, "m_imgReady"));
  plant->GetComponent<Button>()->onClick.Invoke();
  Run(1);
  // 100 for the shot and three times 30 for the seconds spent waiting.
  EXPECT_EQ(Lost(zombie), 190);
  plant->GetComponent<Button>()->onClick.Invoke();  // Too early, but remembered.
  Run(2);
  // The second tap came 1 s into an interval of 2, so its shot leaves when the interval ends and
  // has had no time to grow: 100 more.
  EXPECT_EQ(Lost(zombie), 290);
  EXPECT_FALSE(Shows(plant, "m_imgReady"));
}

TEST_F(Attacks, ATrapHitsOnEntryAndThenEachSecond) {
  FightWith({kShooter, R"("RoadHarm": 100, "NotBeTargeted": "1")"});
  // The trap in cell 0 reaches exactly one cell width, so half a unit decides between the two. The
  // hits fall on entry and after 1 s and 2 s.
  const ZombieList zombies{Spawn(CellX(1)), Spawn(CellX(1) + 0.5F)};
  Run(2.5);
  EXPECT_THAT(Losses(zombies), ElementsAre(300, 0));
  // Stepping out and back in counts as a new entry, which hits at once although the next hit by
  // the clock is not yet due.
  for (const float x : {0.0F, CellX(0)}) {
    zombies[0]->object().SetLocalPosition({x, 0});
    Run(0.05);
  }
  EXPECT_EQ(Lost(zombies[0]), 400);
}

TEST_F(Attacks, AnAuraWearsDownEveryZombieButNotInAPause) {
  Prepare({.plants = {{kWall, R"("SelfRangeDamage": "1", "Attribute": 4)"}},
           .zombies = {{kZombie}, {kOtherZombie, R"("AttributeDerate": "4,60")"}}});
  Place(0, kWall);
  Fight();
  const ZombieList zombies{Spawn(100), Spawn(600, kOtherZombie)};
  Run(2);
  EXPECT_TRUE(Shows(zombies[0], "paralysis"));
  logic->Pause();
  Run(3);
  // Two seconds at 10 each, and at 4 each for the zombie whose derate takes 60 percent off
  // attribute 4. The 3 s of the pause add nothing.
  EXPECT_THAT(Losses(zombies), ElementsAre(20, 8));
  EXPECT_FALSE(Shows(zombies[0], "paralysis"));
}

TEST_F(Attacks, AShellSowsAPlantThatCannotBeDragged) {
  FightWith({kShooter, Shot(4, R"("CallType": "3", "Call": "110002")")});
  Spawn(CellX(4) + 10);
  Run(1.3);
  ASSERT_TRUE(plants.contains(4));
  EXPECT_EQ(plants[4]->Level, 10);
  // Three times the 1000 of the table; the leeway covers a strike of 10 from the zombie beside it.
  EXPECT_NEAR(plants[4]->CurrentHp, 3000, 10);
  EXPECT_FALSE(plants[4]->GetComponent<DragHandler>()->enabled());
}

TEST_F(Attacks, APlantMergedJustBeforeTheFightAttacksOnceItHasItsFigure) {
  // The lump has no animation but "idle", so the plant cannot play an attack before the shooter's
  // figure replaces it.
  Prepare({.plants = {{kWall, R"("SelfRangeDamage": "1")", R"("Model": "lump")"},
                      {kShooter, R"("AttackType": 2)"}}});
  Place(0, kWall)->Change2TargetHero(kShooter);
  Fight();
  const Ref<ItemZombie> zombie = Spawn(500);
  Run(2.3);
  // Two attacks of 100 and nothing else: the wall's aura must have ended with the merge.
  EXPECT_EQ(Lost(zombie), 200);
}

TEST_F(Attacks, EachKindOfTheHerosWeapons) {
  for (const auto& [weapon, attackType, losses] : std::vector<std::tuple<int, int, std::vector<float>>>{
           {1, 2, {30, 0, 0}}, {5, 4, {30, 30, 0}}, {2, 5, {30, 30, 30}}}) {
    FightWithHero(weapon, attackType);
    const ZombieList zombies{Spawn(100), Spawn(200), Spawn(250)};
    TapField();
    Run(3);
    EXPECT_EQ(Losses(zombies), losses) << weapon;
    EXPECT_EQ(Bullets(), 0);
  }
}

TEST_F(Attacks, TheHeroNeedsATargetAndACharge) {
  const Ref<ItemDaifu> hero = FightWithHero(2, 5);
  TapField();
  const Ref<ItemZombie> zombie = Spawn(100);
  // The tap before the zombie came must not use up the charge, so the first tap here fires. The
  // second, after 0.9 s, is too early and is not remembered; the third, at 1.8 s, fires again.
  for (const float lost : {30.0F, 30.0F, 60.0F}) {
    TapField();
    Run(0.9);
    EXPECT_EQ(Lost(zombie), lost);
  }
  hero->Lianji = 1;
  Run(1);
  TapField();
  Run(1.45);
  // With Lianji at 1 a single tap is worth 90, as much as three plain hits.
  EXPECT_EQ(Lost(zombie), 150);
}

}  // namespace
