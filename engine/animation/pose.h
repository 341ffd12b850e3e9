// Where the bones of one figure stand at one moment.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/skeleton_data.h"

class Pose {
 public:
  // A moment of no animation is the figure at rest.
  struct Moment {
    const SkeletonData::Animation* animation = nullptr;
    float time = 0;
  };

  // Takes a bone's picture from where it was drawn to where it is now.
  struct Placed {
    Affine transform;
    float alpha = 1;
  };

  void Sample(const SkeletonData& data, const Moment& moment);
  // Moves that share of the way to another pose of the same figure.
  void Blend(const Pose& other, float share);
  // One for each bone, within `transform`.
  const std::vector<Placed>& Place(const SkeletonData& data, const Affine& transform);

 private:
  using Channels = std::array<float, SkeletonData::kChannelCount>;

  std::vector<Channels> _bones;
  std::vector<Placed> _placed;
};
