#include "client/widgets/pop_effect.h"

#include "engine/animation/tween.h"

namespace {

constexpr float kSwollenScale = 1.2F;
constexpr float kHalfSeconds = 0.2F;
constexpr float kCallbackSeconds = 0.1F;

}  // namespace

void Pop(Ref<GameObject> go, Action callback) {
  const TweenSequence pop = Tweens::Sequence(go);
  pop.Append(Tweens::Scale(go, kSwollenScale, kHalfSeconds)).Append(Tweens::Scale(go, 1, kHalfSeconds));
  if (callback) pop.InsertCallback(kCallbackSeconds, std::move(callback));
}
