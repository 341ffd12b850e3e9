#include "engine/ui/skeleton_view.h"

#include "engine/scene/game_object.h"

void SkeletonView::SetData(AssetPtr<SkeletonData> data) {
  _figure = std::move(data);
  _skin.clear();
  _animation.clear();
  _skeleton.SetData(_figure);
}

Playback SkeletonView::Play(std::string_view animation, bool loop) {
  // The template's own animation must not get as far as being faded out of.
  if (_skeleton.data() != _figure) _animation.clear();
  Playback playback = skeleton().Play(animation, loop);
  _animation = animation;
  _loop = loop;
  return playback;
}

void SkeletonView::PlayEmpty() {
  skeleton().PlayEmpty();
  _animation.clear();
}

int SkeletonView::skinCount() const { return _figure ? static_cast<int>(_figure->skins.size()) : 0; }

void SkeletonView::SetSkin(std::string_view skin) {
  skeleton().SetSkin(skin);
  _skin = skin;
}

void SkeletonView::FitToBounds() {
  const Rect bounds = skeleton().Bounds();
  object().SetSize(bounds.size());
  if (!bounds.empty()) object().SetPivot(-bounds.min / bounds.size());
}

void SkeletonView::DeclareFields(FieldList& fields) {
  Graphic::DeclareFields(fields);
  fields.Add("figure", _figure);
  fields.Add("skin", _skin);
  fields.Add("animation", _animation);
  fields.Add("loop", _loop);
}

void SkeletonView::Update(float deltaTime) { skeleton().Advance(deltaTime * timeScale); }

void SkeletonView::Draw(DrawList& list, const Affine& transform, Color tint) {
  skeleton().Draw(list, transform, tint * color);
}

// The fields take effect on first use, which may come before the object is first active.
Skeleton& SkeletonView::skeleton() {
  if (_skeleton.data() != _figure) {
    _skeleton.SetData(_figure);
    if (!_skin.empty()) _skeleton.SetSkin(_skin);
    if (!_animation.empty()) _skeleton.Play(_animation, _loop);
  }
  return _skeleton;
}
