// The whole shipped game, as the campaign player plays it. Each label gives the bounds of its figures.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/models/game_mgr.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/campaign/campaign.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/navigation.h"

namespace {

constexpr int kDefaultWidth = Options{}.width;
constexpr int kDefaultHeight = Options{}.height;
constexpr int kLargestWidth = 3840;
constexpr int kLargestHeight = 2160;
// Written to clear_refs, it sets VmHWM to VmRSS.
constexpr int kResetPeak = 5;

template <class Work>
double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(static_cast<double>(values.size() - 1) * share));
}

// A line of the kernel's account of this process, such as "VmRSS:".
double MemoryMiB(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kiB = 0; word == key && status >> kiB) return kiB / 1024;
  }
  Fail("the kernel tells no {}", key);
}

void PlayCampaign(
    Driver& driver, const Action& afterBattle = [] {}) {
  if (!Campaign::Play(driver, {}, [&](const Campaign::BattleReport&) { afterBattle(); }))
    Fail("the player gave up");
}

// It also opens a GL context, draws, and encodes a picture, so a player waits less.
void StartToHome(benchmark::State& state) {
  const TempFolder shots;
  const std::string command = fmt::format("printf 'until UIGuide\\ntap 0 0\\nshot {}' | '{}' -",
                                          shots / "home.png", PLAYTEST_PROGRAM);
  for ([[maybe_unused]] auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("playtest failed");
  }
  state.SetLabel("at most 500 ms");
}
BENCHMARK(StartToHome)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// The mean of the readings after battles `first` to `last`, counting from 1.
double MeanOf(const std::vector<double>& readings, size_t first, size_t last) {
  if (first < 1 || last < first || last > readings.size()) {
    Fail("battles {} to {} out of the {} read", first, last, readings.size());
  }
  const auto begin = readings.begin() + static_cast<ptrdiff_t>(first - 1);
  return std::accumulate(begin, readings.begin() + static_cast<ptrdiff_t>(last), 0.0) /
         static_cast<double>(last + 1 - first);
}

// The bounds of the Memory bench at a window size: every size holds its trend and its frames, and the
// smallest and largest their peaks.
std::string MemoryBounds(int width) {
  constexpr std::string_view kEverySize = "trend under 5 MiB, give-back under 1 ms";
  if (width == kDefaultWidth) return fmt::format("peak under 200 MiB, {}", kEverySize);
  if (width == kLargestWidth) return fmt::format("peak under 290 MiB, {}", kEverySize);
  return std::string(kEverySize);
}

constexpr double kBytesPerMiB = 1 << 20;

// A hundred battles: the campaign, and then its levels again. One frame of every second is drawn, in a
// window of the given width and height. The resident size swings by tens of MiB from one battle to the
// next, so its trend compares the means of two spans of twenty battles.
void Memory(benchmark::State& state) {
  constexpr size_t kBattles = 100;
  constexpr int kLevels = GameConst::LastDungeonId + 1 - GameConst::InitDungeonId;
  DriverOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  std::vector<double> afterBattle;
  TextureCosts costs;
  // What an earlier run freed goes back to the system, and the kernel's peak starts again from here.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << kResetPeak;
  for ([[maybe_unused]] auto _ : state) {
    Driver driver(options);
    driver.aroundStep = [&driver, frame = 0](const Action& step) mutable {
      step();
      if (++frame % 60 == 0) driver.Draw();
    };
    const Action note = [&] { afterBattle.push_back(MemoryMiB("VmRSS:")); };
    PlayCampaign(driver, note);
    for (int replay = 0; afterBattle.size() < kBattles; ++replay, note()) {
      const auto& level = GameDataMgr::Require<LevelCfg>(GameConst::InitDungeonId + replay % kLevels);
      Campaign::PlayBattle(driver, level.id, Campaign::PlanLineUp(level, Campaign::SunIn(level)));
    }
    costs = driver.textureCosts();
  }
  state.counters["peak_MiB"] = MemoryMiB("VmHWM:");
  state.counters["trend_MiB"] = MeanOf(afterBattle, 81, 100) - MeanOf(afterBattle, 11, 30);
  state.counters["decodes"] = static_cast<double>(costs.decodes);
  state.counters["copies_MiB"] = static_cast<double>(costs.mostPictureBytes) / kBytesPerMiB;
  state.counters["give_back_max_ms"] = costs.longestGiveBackMs;
  state.counters["releases"] = static_cast<double>(costs.releases);
  state.counters["trims"] = static_cast<double>(costs.trims);
  state.counters["release_max_ms"] = costs.longestReleaseMs;
  state.SetLabel(MemoryBounds(options.width));
}
BENCHMARK(Memory)
    ->Args({kDefaultWidth, kDefaultHeight})
    ->Args({2400, 1080})
    ->Args({2560, 1440})
    ->Args({kLargestWidth, kLargestHeight})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// Every frame of every fight is stepped and listed; the one with the most to draw is drawn.
void HeaviestBattleFrame(benchmark::State& state) {
  std::map<int, std::vector<double>> costsByLevel;
  std::vector<double> draws(21);
  for ([[maybe_unused]] auto _ : state) {
    Driver driver;
    DrawList list;
    size_t mostVertices = 0;
    driver.aroundStep = [&](const Action& step) {
      if (!Campaign::IsFightUnderWay()) return step();
      const int level = ModelOf<BattleModel>().LevelId;
      costsByLevel[level].push_back(Milliseconds([&] {
        step();
        Ui::BuildDrawList(list);
      }));
      if (list.vertices().size() <= mostVertices || Navigation::FrontScreen() != "UICombat") return;
      mostVertices = list.vertices().size();
      for (double& draw : draws) draw = Milliseconds([&] { driver.Draw(); });
    };
    PlayCampaign(driver);
  }
  double worst = 0;
  for (const auto& [level, costs] : costsByLevel) worst = std::max(worst, Percentile(costs, 0.99));
  state.counters["worst_level_p99_ms"] = worst;
  state.counters["drawn_median_ms"] = Percentile(draws, 0.5);
  state.SetLabel("at most 1 and 16 ms");
}
BENCHMARK(HeaviestBattleFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The frames from a screen's request to a second after it first shows. The monkey finds the screens that
// the campaign has no need of.
void FirstOpenings(benchmark::State& state) {
  constexpr int kFramesAfter = 60;
  std::set<std::string> opened;
  double longest = 0;
  for ([[maybe_unused]] auto _ : state) {
    Driver driver;
    double previous = 0;
    int framesLeft = 0;
    driver.aroundStep = [&](const Action& step) {
      const double cost = Milliseconds(step);
      for (const std::string& screen : Driver::Screens()) {
        if (opened.insert(screen).second) framesLeft = kFramesAfter;
      }
      if (--framesLeft >= 0) longest = std::max({longest, previous, cost});
      previous = cost;
    };
    PlayCampaign(driver);
    RunMonkey(driver, 10'000);
  }
  state.counters["screens"] = static_cast<double>(opened.size());
  state.counters["longest_frame_ms"] = longest;
  state.SetLabel("at most 33 ms");
}
BENCHMARK(FirstOpenings)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void HeadlessCampaign(benchmark::State& state) {
  double gameSeconds = 0;
  for ([[maybe_unused]] auto _ : state) {
    Driver driver;
    PlayCampaign(driver);
    gameSeconds += Time::now();
  }
  state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kIsRate};
  state.SetLabel("at least 100/s");
}
BENCHMARK(HeadlessCampaign)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
