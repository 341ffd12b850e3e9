// Shows a figure, with the figure's origin at the object's origin. It plays while it is live, and its `color`
// tints it.
//
// Template fields: figure (the asset, '<name>_SkeletonData'), skin, and animation with loop (true unless set)
// to play from the start, and fit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/ui/graphic.h"

class SkeletonView : public Graphic {
 public:
  const AssetPtr<SkeletonData>& data() const { return _figure; }
  // Starts afresh: at rest, in the first skin, with no animation. With null it shows nothing.
  void SetData(AssetPtr<SkeletonData> data);

  // Replaces the present animation, with a short cross-fade. Fails on a name that the figure lacks.
  Playback Play(std::string_view animation, bool loop);
  // Drops the animation and holds its pose.
  void PlayEmpty();
  // Empty when there is none.
  const std::string& animation() const { return _animation; }

  // 0 for a figure with only one look.
  int skinCount() const;
  // Fails on a name that the figure lacks.
  void SetSkin(std::string_view skin);
  std::string_view skin() { return skeleton().skin(); }

  // A frozen view stands still and fires nothing. It stays frozen when it is given other data.
  bool frozen() const { return _skeleton.frozen(); }
  void SetFrozen(bool frozen) { _skeleton.SetFrozen(frozen); }

  // How fast it plays, 1 being as it was animated.
  float timeScale = 1;
  // A figure that reaches out of the object's rectangle, at rest or in any pose of its present animation, is
  // drawn smaller, about the lowest point that it reaches, so that it still stands where it stood. None is
  // drawn larger.
  bool fit = false;

  // The box around the present pose as it is drawn, in the object's own units.
  Rect Bounds();
  // Makes the object's rectangle that box. The figure stays where it is.
  void FitToBounds();

  void DeclareFields(FieldList& fields) override;
  void Update(float deltaTime) override;
  void Draw(DrawList& list, const Affine& transform, Color tint) override;

 private:
  Skeleton& skeleton();
  // What `fit` asks of the figure's own drawing.
  Affine Fitting();
  // The box around every pose of the present animation, and the rest pose.
  Rect Reach() const;

  // These follow the skeleton, so that a copy of a live view looks like it.
  AssetPtr<SkeletonData> _figure;
  std::string _skin;
  std::string _animation;
  bool _loop = true;

  Skeleton _skeleton;
  // Of the present data, skin and animation, once measured.
  std::optional<Rect> _reach;
};
