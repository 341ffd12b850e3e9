// What a frame of a crowd of figures costs: stepping them and building their draw list. 60 figures of 10
// bones may take 0.3 ms, and the cost should grow no faster than the crowd.
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/ui/skeleton_view.h"
#include "engine/ui/ui.h"

namespace {

constexpr int kBones = 10;
constexpr int kKeys = 13;
constexpr int kKinds = 6;

// Busier than a real walk: every bone turns, moves and stretches.
AssetPtr<SkeletonData> MakeFigure() {
  auto data = std::make_shared<SkeletonData>();
  data->pages = {std::make_shared<Texture>(1, 1)};
  SkeletonData::Animation walk{.name = "walk", .events = {{0.5F, "step"}}};
  std::vector<SkeletonData::Key> keys;
  keys.reserve(kKeys);
  for (int key = 0; key < kKeys; ++key) {
    keys.push_back({static_cast<float>(key) / (kKeys - 1), key % 2 == 0 ? 0.9F : 1.1F, Ease::InOutSine});
  }
  for (int bone = 0; bone < kBones; ++bone) {
    data->bones.push_back(
        {.parent = bone == 0 ? SkeletonData::kNoParent : bone / 2, .pivot = {0, 10 * bone}});
    data->parts.push_back({.bone = bone, .rect = {{-20, 0}, {20, 40}}});
    for (const auto channel : {SkeletonData::Rotation, SkeletonData::Y, SkeletonData::ScaleY}) {
      walk.tracks.push_back({bone, channel, keys});
    }
  }
  data->animations = {walk};
  return data;
}

void FigureFrame(benchmark::State& state) {
  World world;
  std::array<AssetPtr<SkeletonData>, kKinds> kinds;
  for (auto& kind : kinds) kind = MakeFigure();
  for (int64_t i = 0; i < state.range(0); ++i) {
    const Ref<SkeletonView> view = GameObject::Create("figure")->AddComponent<SkeletonView>();
    view->SetData(kinds[i % kKinds]);
    view->Play("walk", true);
    world.Step();  // So that they do not march in step.
  }
  DrawList list;
  for ([[maybe_unused]] auto iteration : state) {
    world.Step();
    Ui::BuildDrawList(list);
  }
  state.counters["quads"] = static_cast<double>(list.vertices().size()) / 4;
}
BENCHMARK(FigureFrame)->Arg(60)->Arg(200)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
