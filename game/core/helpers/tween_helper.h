// A counting tween and a pulse.
#pragma once

#include "engine/animation/tween.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::TweenHelper {

// The last call of `updateAction`, which is optional, is with exactly `target`.
Tween NumberChange(Owner owner, float src, float target, float time, std::function<void(float)> updateAction);
// Shrinks (first, with `fade`) and grows until the object's tweens are killed.
void ScaleSmallAndBig(Ref<GameObject> o, bool fade);

}  // namespace HotFix::helper::TweenHelper
