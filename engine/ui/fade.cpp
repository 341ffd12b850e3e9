#include "engine/ui/fade.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace Tweens {

Tween Fade(Ref<GameObject> object, float toAlpha, float seconds) {
  return To(object, Opacity(object), Vec2(toAlpha), seconds);
}

TweenTarget Opacity(Ref<GameObject> object) {
  Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
  if (!group) group = object->AddComponent<CanvasGroup>();
  return {TweenTarget::Channel::Opacity, [group] { return Vec2(group->alpha); },
          [group](Vec2 alpha) { group->alpha = alpha.x; }};
}

}  // namespace Tweens
