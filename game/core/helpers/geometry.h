// Boxes and curves.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::MiscHelper {

// The points are less than `width` and `height` apart.
bool IsInRectArea(Vec2 srcPos, Vec2 targetPos, int width, int height);
// The curve is quadratic: it has one control point.
Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);
// The far end of each segment: the start point is left out.
std::vector<Vec2> GetBezierList(Vec2 startPoint, Vec2 controlPoint, Vec2 endPoint, int segmentNum);

}  // namespace HotFix::helper::MiscHelper
