// Shows a figure, with the figure's origin at the object's origin. It plays while it is live, and its `color`
// tints it.
//
// Template fields: figure (the asset, '<name>_SkeletonData'), skin, and animation with loop (true unless set)
// to play from the start.
#pragma once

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

  // Makes the object's rectangle the box around the present pose. The figure stays where it is.
  void FitToBounds();

  void DeclareFields(FieldList& fields) override;
  void Update(float deltaTime) override;
  void Draw(DrawList& list, const Affine& transform, Color tint) override;

 private:
  Skeleton& skeleton();

  // These follow the skeleton, so that a copy of a live view looks like it.
  AssetPtr<SkeletonData> _figure;
  std::string _skin;
  std::string _animation;
  bool _loop = true;

  Skeleton _skeleton;
};
