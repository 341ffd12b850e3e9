#include "client/widgets/show_fps.h"

#include "engine/scene/time.h"

namespace {

constexpr float kFontSize = 40;
constexpr Vec2 kLabelSize{100, 100};

}  // namespace

void ShowFPS::Started() {
  f_LastInterval = Time::real();
  i_Frames = 0;
  style.fontSize = kFontSize;
}

void ShowFPS::Update(float /*deltaTime*/) {
  ++i_Frames;
  const double elapsed = Time::real() - f_LastInterval;
  if (elapsed <= f_UpdateInterval) return;
  f_Fps = static_cast<float>(std::exchange(i_Frames, 0) / elapsed);
  f_LastInterval = Time::real();
}

void ShowFPS::Draw(DrawList& list, const Affine& /*transform*/, Color /*tint*/) {
  const Vec2 center{list.view().min.x + kLabelSize.x / 2, list.view().max.y - height - kLabelSize.y / 2};
  LayOutText(fmt::format("{:.0f}", f_Fps), style, kLabelSize).Draw(list, Affine{.origin = center}, kWhite);
}
