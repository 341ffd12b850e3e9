// What a frame of a crowded battle costs, on the real screen with the real figures.
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/ui/ui.h"
#include "game/core/models/game_mgr.h"
#include "tests/support/staged_battle.h"

namespace {

constexpr int kZombies = 60;
constexpr int kWalkingKinds = 11;
constexpr int kTutorialDone = 22;

void SkipTutorial(Driver& driver) {
  driver.Until("UIHome");
  ModelOf<RoleModel>().GuideId = kTutorialDone;
  driver.Step();
  driver.Restart();
  driver.Until("UIHome");
}

// Volleys, bursts, frost, fire, lobs and a beam, against zombies that neither fall nor advance.
void Crowd(StagedBattle& battle) {
  battle.Plant({110013, 110011, 110056, 110038, 110060, 110039, 110033, 110059});
  for (int n = 0; n < kZombies; ++n) {
    const Ref<ItemZombie> zombie = battle.Spawn(310001 + n % kWalkingKinds, 660 - static_cast<float>(n));
    zombie->MaxHp = zombie->CurrentHp = 1e12F;
    zombie->Attack = 0;
    zombie->Speed = 0;
  }
}

// The bound is 1 ms with the draw list. A playtest leaves that out.
void CrowdedBattleFrame(benchmark::State& state) {
  Driver driver;
  SkipTutorial(driver);
  StagedBattle battle(driver);
  Crowd(battle);
  driver.Wait(5);
  DrawList list;
  double bullets = 0;
  for ([[maybe_unused]] auto _ : state) {
    driver.Step();
    if (state.range(0) != 0) Ui::BuildDrawList(list);
    bullets += battle.logic().BulletLayer->childCount();
  }
  state.counters["bullets"] = {bullets, benchmark::Counter::kAvgIterations};
}
BENCHMARK(CrowdedBattleFrame)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
