// Throws an object along a curve, and counts a number text up or down.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "game/core/namespaces.h"

class Text;

namespace HotFix::helper::TweenExtensions {

// Moves the local position from where it is, slowly at first. `completeFunc` is optional.
Tween DoBezierTo(Ref<GameObject> transform, float time, Vec2 startPos, Vec2 controlPos, Vec2 endPos,
                 int segmentCount, Action completeFunc = {});
// Shows whole numbers, and takes over from a count that is still running. A text that is no number stays.
void DoNumberTo(Ref<Text> text, double target, float time, std::string formationDesc = "{0}");

}  // namespace HotFix::helper::TweenExtensions
