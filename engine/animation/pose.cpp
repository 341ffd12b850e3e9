/*
 * Builds a figure's pose in steps: Sample sets the channels from rest values and tracks, Blend may
 * mix in another sampled pose, and Place turns the result into transforms. Sample must come first,
 * as it sizes the bones.
 */
#include "engine/animation/pose.h"

#include <cmath>

using enum SkeletonData::Channel;

void Pose::Sample(const SkeletonData& data, const Moment& moment) {
  _bones.resize(data.bones.size());
  for (size_t i = 0; i < _bones.size(); ++i) {
    _bones[i] = {};
    _bones[i][ScaleX] = _bones[i][ScaleY] = 1;
    _bones[i][Alpha] = data.bones[i].alpha;
  }
  if (!moment.animation) return;
  for (const SkeletonData::Track& track : moment.animation->tracks) {
    _bones[track.bone][track.channel] = track.ValueAt(moment.time);
  }
}

void Pose::Blend(const Pose& other, float share) {
  for (size_t i = 0; i < _bones.size(); ++i) {
    for (int channel = 0; channel < SkeletonData::kChannelCount; ++channel) {
      const float gap = other._bones[i][channel] - _bones[i][channel];
      // Rotation takes the shorter way round: from 350 to 10 the gap of -340 becomes 20.
      _bones[i][channel] += share * (channel == Rotation ? std::remainder(gap, 360.0F) : gap);
    }
  }
}

const std::vector<Pose::Placed>& Pose::Place(const SkeletonData& data, const Affine& transform) {
  const Placed figure{transform};
  _placed.resize(_bones.size());
  for (size_t i = 0; i < _bones.size(); ++i) {
    const SkeletonData::Bone& bone = data.bones[i];
    const Channels& now = _bones[i];
    Affine local = Affine::From(bone.pivot + Vec2(now[X], now[Y]), now[Rotation], {now[ScaleX], now[ScaleY]});
    // Shifts the pivot back, so that the bone turns and scales about it.
    local.origin = local * -bone.pivot;
    // A parent must stand before its children in the data, since its placement is read here.
    const Placed& parent = bone.parent == SkeletonData::kNoParent ? figure : _placed[bone.parent];
    _placed[i] = {parent.transform * local, parent.alpha * glm::clamp(now[Alpha], 0.0F, 1.0F)};
  }
  return _placed;
}
