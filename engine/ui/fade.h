// Tweens of how see-through something is.
#pragma once

#include "engine/animation/tween.h"

namespace Tweens {

// The object and all under it, through its CanvasGroup; it is given one if it has none.
Tween Fade(Ref<GameObject> object, float toAlpha, float seconds);

// What Fade drives on an object.
TweenTarget Opacity(Ref<GameObject> object);

}  // namespace Tweens
