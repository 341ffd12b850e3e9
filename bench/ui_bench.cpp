// What a screenful of widgets costs in a frame in which nothing changes.
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"

namespace {

constexpr int kRowLength = 20;

// Only whole rows are made, so the count is rounded up to a multiple of 20: 1000 gives 50 rows,
// and 30 would give 40 buttons.
void BuildRowsOfButtons(int64_t count) {
  // One sprite is shared by all the images.
  const auto sprite = std::make_shared<Sprite>();
  for (int64_t made = 0; made < count; made += kRowLength) {
    const Ref<GameObject> row = GameObject::Create("row");
    row->AddComponent<RowLayout>();
    for (int i = 0; i < kRowLength; ++i) {
      const Ref<GameObject> button = GameObject::Create("button", row);
      button->SetSize({50, 50});
      button->AddComponent<Image>()->sprite = sprite;
      button->AddComponent<Button>();
    }
  }
}

void UiIdleFrame(benchmark::State& state) {
  World world;
  BuildRowsOfButtons(state.range(0));
  for ([[maybe_unused]] auto iteration : state) world.Step();
}
BENCHMARK(UiIdleFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void UiDrawList(benchmark::State& state) {
  World world;
  BuildRowsOfButtons(state.range(0));
  // Stepping once before the loop keeps the first update of the new objects out of the timing.
  world.Step();
  DrawList list;
  for ([[maybe_unused]] auto iteration : state) Ui::BuildDrawList(list);
}
// The two sizes are tenfold apart, which shows how the cost grows with the number of buttons.
BENCHMARK(UiDrawList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
