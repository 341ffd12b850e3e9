/*
 * Tests boxes one axis at a time and samples curves into the points that
 * TweenExtensions::DoBezierTo follows.
 */
#include "game/core/helpers/geometry.h"

namespace HotFix::helper::MiscHelper {

bool IsInRectArea(Vec2 srcPos, Vec2 targetPos, int width, int height) {
  const Vec2 distance = glm::abs(srcPos - targetPos);
  return distance.x < static_cast<float>(width) && distance.y < static_cast<float>(height);
}

Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

std::vector<Vec2> GetBezierList(Vec2 startPoint, Vec2 controlPoint, Vec2 endPoint, int segmentNum) {
  std::vector<Vec2> points;
  // Counting from 1 skips the start and brings t to exactly 1 at the end: four segments give 0.25,
  // 0.5, 0.75 and 1.
  for (int segment = 1; segment <= segmentNum; ++segment) {
    const float t = static_cast<float>(segment) / static_cast<float>(segmentNum);
    points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
  }
  return points;
}

}  // namespace HotFix::helper::MiscHelper
