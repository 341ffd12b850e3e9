// The shipped plants, zombies and weapons in a fight: a figure that lacks what the battle plays is logged.
#include "game/core/data/fields.h"
#include "game/core/models/game_mgr.h"
#include "tests/support/play_test.h"
#include "tests/support/staged_battle.h"

namespace {

using Roster = PlayTest;

constexpr int kRadish = 110001;
constexpr int kCouchPotato = 110015;
constexpr int kTatters = 310001;
// The hurt check compares health with this value, so it must stay small enough for a float to show
// a loss: near a million a float moves in steps of 0.0625, and a hit of 1 still counts.
constexpr float kUnkillable = 1e6F;
constexpr double kLongestWait = 60;

// One battle serves all plants, so each round ends by killing its plant before the next is placed.
// A kind whose Attack is zero still goes through the click, the damage and the death, but nothing
// is asked of the zombie.
TEST_F(Roster, EveryPlantFightsAndFalls) {
  Start();
  StagedBattle battle(play());
  for (const HeroCfg* kind : GameDataMgr::GetList<HeroCfg>()) {
    SCOPED_TRACE(kind->Name);
    battle.Plant({kind->id});
    const Ref<ItemPlant> plant = battle.logic().GetAllPlants().front();
    const Ref<ItemZombie> zombie = battle.Spawn(kTatters, -250);
    plant->OnPlantShootClick();
    play().Wait(3);
    if (plant->Attack > 0) {
      // A zombie that died counts as hit whatever its health reads afterwards.
      EXPECT_TRUE(zombie->IsDead || zombie->CurrentHp < zombie->MaxHp);
    }
    // Most of the health goes first, so that the plant is also played badly hurt: of 300 health,
    // 270 is taken. Die then ends the round whether or not the loss was already deadly.
    plant->LoseHp(plant->CurrentHp * 0.9F);
    plant->Die({});
    play().Wait(1.5);
  }
}

TEST_F(Roster, EveryZombieWalksStrikesAndFalls) {
  Start();
  StagedBattle battle(play());
  for (const MonsterCfg* kind : GameDataMgr::GetList<MonsterCfg>()) {
    SCOPED_TRACE(kind->Name);
    battle.Plant({kRadish, kCouchPotato});
    // The wall is the second of the two plants, so back() depends on the order of the ids passed
    // to Plant.
    const Ref<ItemPlant> wall = battle.logic().GetAllPlants().back();
    const Ref<ItemZombie> zombie = battle.Spawn(kind->id, -80);
    // Only the current health is raised. The zombie has to outlast nine seconds of fighting to
    // reach the wall and strike it.
    zombie->CurrentHp = kUnkillable;
    play().Wait(5);
    // A blow as large as the shield makes the next four seconds play without it. For a kind with
    // no shield the blow is zero.
    zombie->LoseHp(zombie->CurrentShield);
    play().Wait(4);
    EXPECT_LT(wall->CurrentHp, wall->MaxHp);
    zombie->Die({});
    play().Wait(2.5);
    EXPECT_FALSE(zombie->object().activeSelf());
  }
}

// What an ability column promises, and how to tell that it has come about.
struct Promise {
  const char* column;
  bool made;
  // Polled while the battle runs, so whatever it captures by reference must outlive the call to
  // ExpectKept.
  std::function<bool()> kept;
};

void ExpectKept(Driver& driver, const std::vector<Promise>& promises) {
  for (const Promise& promise : promises) {
    // The short circuit means that a promise not made costs no waiting. Promises are waited for
    // one after another in the same running battle, so a later one may already have come about
    // when its turn comes.
    EXPECT_TRUE(!promise.made || driver.WaitFor(promise.kept, kLongestWait)) << promise.column;
  }
}

std::vector<Promise> PromisesOfAHit(const SkillLevelCfg& skill, Ref<BattleActor> target) {
  // Both lambdas copy what they capture, because the predicates run after this function has
  // returned and a reference to target or type would dangle.
  const auto suffers = [target](BuffType type) { return [=] { return target->HasBuff(type); }; };
  return {{"Frost", IsSet(skill.Frost), suffers(BuffType::Frost)},
          {"HitBurn", IsSet(skill.HitBurn), suffers(BuffType::Burn)},
          {"ProbabilityStun", IsSet(skill.ProbabilityStun), suffers(BuffType::Dizzy)},
          {"ProbabilityFreeze", IsSet(skill.ProbabilityFreeze), suffers(BuffType::Freeze)}};
}

TEST_F(Roster, EveryPlantDoesWhatItsRowPromises) {
  constexpr float kStart = -280;
  Start();
  StagedBattle battle(play());
  for (const HeroCfg* kind : GameDataMgr::GetList<HeroCfg>()) {
    SCOPED_TRACE(kind->Name);
    battle.Plant({kind->id});
    const Ref<ItemPlant> plant = battle.logic().GetAllPlants().front();
    const Ref<ItemZombie> zombie = battle.Spawn(kTatters, kStart);
    // The health is set before anything is waited for, since hurt takes this exact value as its
    // starting point. It also keeps both fighters standing through waits of up to a minute per
    // promise.
    plant->CurrentHp = zombie->CurrentHp = kUnkillable;
    const SkillLevelCfg& skill = plant->baseSkill();
    const auto hurt = [&] { return zombie->CurrentHp < kUnkillable; };
    ExpectKept(play(), PromisesOfAHit(skill, zombie));
    ExpectKept(
        play(),
        {{"RepelDistance", IsSet(skill.RepelDistance), [&] { return zombie->ownX() > kStart; }},
         {"Swallow", IsSet(skill.Swallow) || IsSet(skill.SkillPriority), [&] { return zombie->IsDead; }},
         {"Call", IsSet(skill.Call), [&] { return battle.logic().GetAllPlants().size() > 1; }},
         {"SelfRangeDamage", IsSet(skill.SelfRangeDamage), hurt},
         {"Counterattack", skill.Counterattack != 0, hurt},
         {"DeathExplosion", IsSet(skill.DeathExplosion), hurt}});
    // The zombie dies first, so it cannot strike the plant while the plant's own death is being
    // judged.
    zombie->Die({});
    plant->Die({});
    // Both checks look at the same plant reference after its death: it must stop being dead, or
    // report the hero id that DeathCall names.
    ExpectKept(play(),
               {{"BeReborn", skill.BeReborn > 0, [&] { return !plant->IsDead; }},
                {"DeathCall", skill.DeathCall != 0, [&] { return plant->GetHeroId() == skill.DeathCall; }}});
  }
}

TEST_F(Roster, EveryZombieDoesWhatItsRowPromises) {
  Start();
  StagedBattle battle(play());
  for (const MonsterCfg* kind : GameDataMgr::GetList<MonsterCfg>()) {
    SCOPED_TRACE(kind->Name);
    battle.Plant({kCouchPotato});
    const Ref<ItemPlant> wall = battle.logic().GetAllPlants().front();
    const Ref<ItemZombie> zombie = battle.Spawn(kind->id, -200);
    const SkillLevelCfg& skill = zombie->baseSkill();
    ExpectKept(play(), PromisesOfAHit(skill, wall));
    ExpectKept(play(),
               {{"Shield", skill.Shield > 0, [&] { return zombie->CurrentShield > 0; }},
                {"Call", IsSet(skill.Call), [&] { return battle.logic().GetAllZombies().size() > 1; }}});
  }
}

TEST_F(Roster, EveryWeaponHits) {
  Start();
  const auto isWeapon = [](const EquipCfg& piece) { return piece.Type == 1 && piece.Quality == 1; };
  // Ids are kept instead of row pointers, because the game is started again for each weapon.
  std::vector<int> weapons;
  for (const EquipCfg* weapon : GameDataMgr::GetListByCondition<EquipCfg>(isWeapon))
    weapons.push_back(weapon->id);
  // An empty list would let the loop pass without testing anything.
  ASSERT_FALSE(weapons.empty());
  for (const int weapon : weapons) {
    Start();
    ModelOf<EquipModel>().SetWorn(EquipModel::kWeaponSlot, weapon);
    StagedBattle battle(play());
    // With no plants placed, the damage has to come from the tap.
    battle.Plant({});
    const Ref<ItemZombie> zombie = battle.Spawn(kTatters, 200);
    play().Tap(Vec2(0, 50));
    play().Wait(3);
    EXPECT_LT(zombie->CurrentHp, zombie->MaxHp) << weapon;
  }
}

}  // namespace
