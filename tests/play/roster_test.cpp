// The shipped plants, zombies and weapons in a fight: a figure that lacks what the battle plays is logged.
#include "game/core/models/game_mgr.h"
#include "tests/support/play_test.h"
#include "tests/support/staged_battle.h"

namespace {

using Roster = PlayTest;

constexpr int kRadish = 110001;
constexpr int kCouchPotato = 110015;
constexpr int kTatters = 310001;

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
      EXPECT_TRUE(zombie->IsDead || zombie->CurrentHp < zombie->MaxHp);
    }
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
    const Ref<ItemPlant> wall = battle.logic().GetAllPlants().back();
    const Ref<ItemZombie> zombie = battle.Spawn(kind->id, -80);
    zombie->CurrentHp = 1e6F;
    play().Wait(5);
    zombie->LoseHp(zombie->CurrentShield);
    play().Wait(4);
    EXPECT_LT(wall->CurrentHp, wall->MaxHp);
    zombie->Die({});
    play().Wait(2.5);
    EXPECT_FALSE(zombie->object().activeSelf());
  }
}

TEST_F(Roster, EveryWeaponHits) {
  Start();
  const auto isWeapon = [](const EquipCfg& piece) { return piece.Type == 1 && piece.Quality == 1; };
  std::vector<int> weapons;
  for (const EquipCfg* weapon : GameDataMgr::GetListByCondition<EquipCfg>(isWeapon))
    weapons.push_back(weapon->id);
  ASSERT_FALSE(weapons.empty());
  for (const int weapon : weapons) {
    Start();
    ModelOf<EquipModel>().SetWorn(EquipModel::kWeaponSlot, weapon);
    StagedBattle battle(play());
    battle.Plant({});
    const Ref<ItemZombie> zombie = battle.Spawn(kTatters, 200);
    play().Tap(Vec2(0, 50));
    play().Wait(3);
    EXPECT_LT(zombie->CurrentHp, zombie->MaxHp) << weapon;
  }
}

}  // namespace
