/*
 * Scales the object up and back twice, rests, and repeats for as long as it is active in the
 * hierarchy.
 */
#include "game/widgets/controls/scale_big_and_small.h"

#include "engine/animation/tween.h"

namespace {

constexpr float kBigScale = 1.1F;
constexpr float kSwingSeconds = 0.2F;
// Must be even: each yoyo swing reverses the last, so an odd count would end enlarged.
constexpr int kSwings = 4;
constexpr auto kRest = 300ms;

}  // namespace

Task<> ScaleBigAndSmall::BeginAnimation() {
  while (object().activeInHierarchy()) {
    const Tween pulse =
        Tweens::Scale(gameObject(), kBigScale, kSwingSeconds).SetLoops(kSwings, LoopType::Yoyo);
    co_await pulse;
    co_await Delay(kRest);
  }
}

void ScaleBigAndSmall::Destroyed() { Tweens::Kill(gameObject()); }
