#include "game/core/helpers/tween_extensions.h"

#include <cmath>

#include "client/util/format.h"
#include "engine/ui/text.h"
#include "game/core/helpers/geometry.h"
#include "game/core/helpers/tween_helper.h"

namespace HotFix::helper::TweenExtensions {

Tween DoBezierTo(Ref<GameObject> transform, float time, Vec2 startPos, Vec2 controlPos, Vec2 endPos,
                 int segmentCount, Action completeFunc) {
  return Tweens::LocalPath(transform, MiscHelper::GetBezierList(startPos, controlPos, endPos, segmentCount),
                           time)
      .SetEase(Ease::InCirc)
      .OnComplete(std::move(completeFunc));
}

void DoNumberTo(Ref<Text> text, double target, float time, std::string formationDesc) {
  const std::optional<float> shown = TryParseFloat(text->text());
  if (!shown) return;
  const auto show = [text, format = std::move(formationDesc)](double value) {
    // No integer holds every double. Adding 0 takes the sign off a negative zero.
    text->SetText(Format(format, fmt::format("{:.0f}", std::trunc(value) + 0.0)));
  };
  Tweens::Kill(text);
  // A float cannot hold every large balance, so the last number written is the target itself.
  TweenHelper::NumberChange(text, *shown, static_cast<float>(target), time, show).OnComplete([=] {
    show(target);
  });
}

}  // namespace HotFix::helper::TweenExtensions
