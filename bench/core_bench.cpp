// What the game core costs when nothing happens, and what its tables cost at the start.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/scene/world.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/models/game_mgr.h"

namespace {

// More than the campaign has of each.
void FinishTheGame() {
  for (int n = 0; n < 250; ++n) ModelOf<PropsModel>().PropMap[n] = 1000;
  for (int n = 0; n < 200; ++n) ModelOf<PlantModel>().ActiveInBornList.push_back(n);
  for (int n = 0; n < 70; ++n) {
    ModelOf<PlantModel>().PlantLevel[n] = GameConst::PlantMaxLevel;
    ModelOf<PlantModel>().ActiveLevelAttr.push_back(n);
    ModelOf<DungeonModel>().StarMap[n] = {1, 1, 1};
    ModelOf<DungeonModel>().RewardCount[n] = 5;
    ModelOf<DungeonModel>().KnowMonster.push_back(n);
    ModelOf<RoleModel>().GainPass.push_back(n);
    ModelOf<RoleModel>().GainAgainCount[n] = 2;
  }
}

// The bound is 20 microseconds.
void SavingInAFrameWithoutChange(benchmark::State& state) {
  World world;
  GameMgr::Instance().Init();
  FinishTheGame();
  world.Step();
  for ([[maybe_unused]] auto _ : state) GameMgr::Instance().OnUpdate(0);
}
BENCHMARK(SavingInAFrameWithoutChange)->Unit(benchmark::kMicrosecond);

// The widest table, and by far the largest.
void ReadingAThousandSkills(benchmark::State& state) {
  const std::vector<std::string> rows(1000, SkillLevelCfg().ToJson());
  const std::string json = fmt::format("[{}]", fmt::join(rows, ","));
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(GameData(RowType::Of<SkillLevelCfg>(), json));
}
BENCHMARK(ReadingAThousandSkills)->Unit(benchmark::kMillisecond);

}  // namespace
