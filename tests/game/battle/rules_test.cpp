// The small rules that read a skill's columns, and measure the lane.
#include "game/battle/rules/battle_helper.h"
#include "tests/game/battle/battle_test.h"

namespace {

class Rules : public BattleTest {};

TEST_F(Rules, AHitCarriesItsEffectsInTheOrderTheyTakeHold) {
  Prepare({});
  const Ref<ItemPlant> plant = Place(0, kWall);
  SkillLevelCfg skill;
  skill.Frost = "30,20,3";
  skill.RepelDistance = "30";
  skill.ProbabilityStun = skill.ProbabilityFreeze = "30,2,1.5,1";
  plant->HitBurn = "20,3";
  // The burn was set last and comes second, so the order belongs to the helper and not to the
  // assignments.
  EXPECT_THAT(BattleHelper::GetBuffEffect(*plant, skill),
              ElementsAre("Frost", "Burn", "RepelDistance", "ProbabilityStun", "ProbabilityFreeze"));
  // The word NULL in a column stands for no effect.
  skill.Frost = skill.RepelDistance = skill.ProbabilityStun = skill.ProbabilityFreeze = plant->HitBurn =
      "NULL";
  EXPECT_THAT(BattleHelper::GetBuffEffect(*plant, skill), IsEmpty());
}

TEST_F(Rules, BonusesGrowByWholeSecondsAndShortColumnsGiveNone) {
  Prepare({});
  const Ref<ItemPlant> plant = Place(0, kWall);
  SkillLevelCfg skill;
  skill.SubsistAddAttack = "5,10";
  // The bonus is 5 a second, and the 10 is the least number of seconds counted: 3.9 s gives 10 × 5
  // = 50, and 12.2 s gives 12 × 5 = 60.
  for (const auto& [seconds, bonus] : std::map<float, int>{{3.9F, 50}, {10.9F, 50}, {12.2F, 60}}) {
    plant->ExistTime = seconds;
    EXPECT_EQ(BattleHelper::GetExistAddAttack(skill, *plant), bonus) << seconds;
  }
  skill.StorageAddAttack = "15";
  EXPECT_EQ(BattleHelper::GetStorageAddAttack(skill, 0.9F), 0);
  EXPECT_EQ(BattleHelper::GetStorageAddAttack(skill, 2.5F), 30);
  // The attribute matches but the amount is absent, so nothing is taken off.
  skill.AttributeDerate = "2";
  EXPECT_EQ(BattleHelper::GetReduceHurtByType(skill, 2), 0);
  // The bonus is the fifth number, and this column ends at the fourth.
  skill.Swallow = "0,1,0,0";
  EXPECT_EQ(BattleHelper::GetSwallowAddAttack(skill), 0);
}

TEST_F(Rules, APlantStandsAtItsCellWhereverItsFigureIs) {
  Prepare({});
  const Ref<ItemPlant> plant = Place(1, kWall);
  // The figure shifts within its cell, as it may during an animation, and distances must not
  // follow it.
  plant->object().SetLocalPosition({40, 0});
  Fight();
  // 100 from the cell, and 140 from the figure.
  const Ref<ItemZombie> zombie = Spawn(CellX(1) - 100);
  EXPECT_FLOAT_EQ(BattleHelper::GetDistanceOfX(*plant, *zombie), 100);
  EXPECT_TRUE(BattleHelper::IsInTrapArea(*plant, *zombie));
}

}  // namespace
