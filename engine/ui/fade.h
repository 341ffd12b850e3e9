// Tweens of how see-through something is.
#pragma once

#include "engine/animation/tween.h"

class Graphic;

namespace Tweens {

// The object and all under it, through its CanvasGroup; it is given one if it has none.
Tween Fade(Ref<GameObject> object, float toAlpha, float seconds);
// The alpha of one graphic's colour. The tween's owner is the graphic's object.
Tween Fade(Ref<Graphic> graphic, float toAlpha, float seconds);

// What Fade drives on an object.
TweenTarget Opacity(Ref<GameObject> object);

}  // namespace Tweens
