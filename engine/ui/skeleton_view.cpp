#include "engine/ui/skeleton_view.h"

#include <algorithm>

#include "engine/scene/game_object.h"

void SkeletonView::SetData(AssetPtr<SkeletonData> data) {
  _figure = std::move(data);
  _skin.clear();
  _animation.clear();
  _skeleton.SetData(_figure);
  _reach.reset();
}

Playback SkeletonView::Play(std::string_view animation, bool loop) {
  // The template's own animation must not get as far as being faded out of.
  if (_skeleton.data() != _figure) _animation.clear();
  Playback playback = skeleton().Play(animation, loop);
  _animation = animation;
  _loop = loop;
  _reach.reset();
  return playback;
}

void SkeletonView::PlayEmpty() {
  skeleton().PlayEmpty();
  _animation.clear();
  _reach.reset();
}

int SkeletonView::skinCount() const { return _figure ? static_cast<int>(_figure->skins.size()) : 0; }

void SkeletonView::SetSkin(std::string_view skin) {
  skeleton().SetSkin(skin);
  _skin = skin;
  _reach.reset();
}

Rect SkeletonView::Bounds() { return Fitting().Bounds(skeleton().Bounds()); }

void SkeletonView::FitToBounds() {
  const Rect bounds = Bounds();
  object().SetSize(bounds.size());
  if (!bounds.empty()) object().SetPivot(-bounds.min / bounds.size());
}

void SkeletonView::DeclareFields(FieldList& fields) {
  Graphic::DeclareFields(fields);
  fields.Add("figure", _figure);
  fields.Add("skin", _skin);
  fields.Add("animation", _animation);
  fields.Add("loop", _loop);
  fields.Add("fit", fit);
}

void SkeletonView::Update(float deltaTime) { skeleton().Advance(deltaTime * timeScale); }

void SkeletonView::Draw(DrawList& list, const Affine& transform, Color tint) {
  skeleton().Draw(list, transform * Fitting(), tint * color);
}

// The fields take effect on first use, which may come before the object is first active.
Skeleton& SkeletonView::skeleton() {
  if (_skeleton.data() != _figure) {
    _skeleton.SetData(_figure);
    if (!_skin.empty()) _skeleton.SetSkin(_skin);
    if (!_animation.empty()) _skeleton.Play(_animation, _loop);
    _reach.reset();
  }
  return _skeleton;
}

// The fit is taken over every pose, so that the figure keeps one size however it moves.
Affine SkeletonView::Fitting() {
  if (!fit) return {};
  const Rect room = object().rect();
  if (room.empty() || !skeleton().data()) return {};
  if (!_reach) _reach = Reach();
  const Rect figure = *_reach;
  const float floor = figure.min.y;
  float scale = 1;
  if (figure.max.y > room.max.y) scale = std::min(scale, (room.max.y - floor) / (figure.max.y - floor));
  if (figure.max.x > room.max.x) scale = std::min(scale, room.max.x / figure.max.x);
  if (figure.min.x < room.min.x) scale = std::min(scale, room.min.x / figure.min.x);
  scale = std::max(scale, 0.0F);
  return Affine::From({0, floor * (1 - scale)}, 0, Vec2(scale));
}

// Played once on a copy, which fires nothing that anyone hears.
Rect SkeletonView::Reach() const {
  constexpr int kSamples = 24;
  Skeleton copy;
  copy.SetData(_figure);
  if (!_skin.empty()) copy.SetSkin(_skin);
  Rect reach = copy.Bounds();
  const SkeletonData::Animation* animation = _figure->FindAnimation(_animation);
  if (!animation) return reach;
  copy.Play(_animation, false);  // so that the last sample is its end, and not its start again
  for (int sample = 0; sample < kSamples; ++sample) {
    copy.Advance(animation->duration / kSamples);
    reach = reach.Union(copy.Bounds());
  }
  return reach;
}
