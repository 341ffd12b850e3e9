// The curves by which tweens and keyed animations get from one value to the next.
#pragma once

#include <array>
#include <string_view>

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InCirc,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  Step  // Stays at the start, and jumps at the very end.
};

// As content writes them.
inline constexpr std::array<std::string_view, 15> kEaseNames{
    "linear",   "inSine", "outSine", "inOutSine", "inQuad",     "outQuad",   "inOutQuad", "inCubic",
    "outCubic", "inCirc", "inBack",  "outBack",   "outElastic", "outBounce", "step"};

// The share of the way that is covered after the share `t` of the time: exactly 0 up to 0, and 1 from 1 on.
float Eased(Ease ease, float t);

enum class LoopType { Restart, Yoyo };
inline constexpr std::array<std::string_view, 2> kLoopTypeNames{"restart", "yoyo"};
inline constexpr int kLoopForever = -1;

// The course of a tween in time: a delay, then so many eased passes.
struct Timing {
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;

  // Infinite when it loops for ever.
  double total() const;
  // Which pass is under way, from 0.
  int PassAt(double elapsed) const;
  // The share of the way from the start value to the end value.
  float ProgressAt(double elapsed) const;
};
