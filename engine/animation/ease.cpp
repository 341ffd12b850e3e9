/*
 * Turns elapsed time into a share of the way. Timing finds the current pass and the position
 * within it, turns the position round on odd yoyo passes, and hands it to Eased, which applies the
 * curve.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/time.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Square(float t) { return t * t; }
float Cube(float t) { return t * t * t; }

// Dips a tenth of the way below the start.
float Back(float t) {
  constexpr float kOvershoot = 1.70158F;
  return Square(t) * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall, then three hops that are each half as long as the last.
float Bounce(float t) {
  const float x = t * 2.75F;
  if (x < 1) return Square(x);
  if (x < 2) return Square(x - 1.5F) + 0.75F;
  if (x < 2.5F) return Square(x - 2.25F) + 0.9375F;
  return Square(x - 2.625F) + 0.984375F;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The formulas need not hit the ends exactly: at 1, OutElastic would give about 1.0005. This
  // also absorbs the negative share that ProgressAt computes during the delay.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return Square(t);
    case Ease::OutQuad: return 1 - Square(1 - t);
    case Ease::InOutQuad: return t < 0.5F ? 2 * Square(t) : 1 - 2 * Square(1 - t);
    case Ease::InCubic: return Cube(t);
    case Ease::OutCubic: return 1 - Cube(1 - t);
    case Ease::InCirc: return 1 - std::sqrt(1 - Square(t));
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(1 - t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Step: return 0;
  }
  return t;
}

double Timing::total() const {
  if (loops == kLoopForever) return std::numeric_limits<double>::infinity();
  return delay + static_cast<double>(duration) * loops;
}

int Timing::PassAt(double elapsed) const {
  // With a duration of 2, no delay and 3 loops, the division at 6 seconds would give pass 3; the
  // end stays in pass 2.
  if (Time::Reached(elapsed, total())) return std::max(loops - 1, 0);
  return duration > 0 ? static_cast<int>(std::max(elapsed - delay, 0.0) / duration) : 0;
}

float Timing::ProgressAt(double elapsed) const {
  const int pass = PassAt(elapsed);
  float share = elapsed < delay ? 0 : 1;
  if (Time::Reached(elapsed, total())) {
    share = 1;
  } else if (duration > 0) {
    share = static_cast<float>((elapsed - delay) / duration - pass);
  }
  // With a duration of 2 and no delay, a yoyo at 2.5 seconds is in pass 1 with share 0.25, turned
  // to 0.75 before easing. An even number of loops thus ends at the start value.
  return Eased(ease, loopType == LoopType::Yoyo && pass % 2 == 1 ? 1 - share : share);
}
