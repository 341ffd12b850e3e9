/*
 * Builds on Tweens a counting value and a pulse whose halves start each other.
 */
#include "game/core/helpers/tween_helper.h"

#include "client/util/debug_util.h"

namespace HotFix::helper::TweenHelper {

Tween NumberChange(Owner owner, float src, float target, float time,
                   std::function<void(float)> updateAction) {
  // Calling an empty std::function throws, so a missing action becomes one that does nothing.
  if (!updateAction) updateAction = [](float) {};
  return Tweens::Value(owner, src, target, time, std::move(updateAction));
}

void ScaleSmallAndBig(Ref<GameObject> o, bool fade) {
  if (!o) return DebugUtil::LogWarning("null can't small and big ");
  const Tween half = fade ? Tweens::Scale(o, 0.5F, 1.0F) : Tweens::Scale(o, 1.0F, 0.5F);
  // The flipped flag makes shrinking and growing alternate.
  half.OnComplete([o, fade] { ScaleSmallAndBig(o, !fade); });
}

}  // namespace HotFix::helper::TweenHelper
