// A figure made by hand, for tests that need no drawing.
#pragma once

#include "engine/animation/skeleton_data.h"

// A body of 40 x 100 that stands on the origin, and an arm of 30 x 10 that reaches right from (20, 80) in the
// skin "armed". "idle" is still; in the second of "attack" the body moves 60 to the right while the arm rises
// upright, with the events "aim" at 0 and "shoot" at 0.5.
inline std::shared_ptr<SkeletonData> TestFigure() {
  auto data = std::make_shared<SkeletonData>();
  data->name = "dummy";
  data->bones = {{.name = "body"}, {.name = "arm", .parent = 0, .pivot = {20, 80}}};
  data->parts = {{.bone = 0, .rect = {{-20, 0}, {20, 100}}},
                 {.bone = 1, .rect = {{20, 80}, {50, 90}}, .skins = 1}};
  data->skins = {"armed", "bare"};
  data->animations = {
      {.name = "idle"},
      {.name = "attack",
       .tracks = {{0, SkeletonData::X, {{0, 0}, {1, 60}}}, {1, SkeletonData::Rotation, {{0, 0}, {1, 90}}}},
       .events = {{0, "aim"}, {0.5F, "shoot"}}}};
  data->pages = {std::make_shared<Texture>(1, 1)};
  return data;
}
