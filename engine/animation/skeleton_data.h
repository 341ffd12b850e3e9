// A cut-out figure as the packer made it: bones with their pictures, skins and keyed animations. All points
// are in the figure's own space at rest, y up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/resource.h"

class SkeletonData : public Resource {
 public:
  static constexpr std::string_view kKind = "skeleton";
  static constexpr int kNoParent = -1;

  struct Bone {
    std::string name;
    int parent = kNoParent;  // Comes earlier in `bones`.
    Vec2 pivot{0};
    float alpha = 1;  // While no track keys it.
  };

  struct Part {
    int bone = 0;
    Rect rect;
    int page = 0;
    Rect uv;
    uint32_t skins = ~0U;  // One bit for each skin that shows it.
  };

  enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, kChannelCount };

  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // Of the way to this key.
  };

  struct Track {
    int bone = 0;
    Channel channel = X;
    std::vector<Key> keys;  // At least one, in order of time.

    float ValueAt(float time) const;
  };

  struct Event {
    float time = 0;
    std::string name;
  };

  struct Animation {
    std::string name;
    float duration = 1;
    std::vector<Track> tracks;
    std::vector<Event> events;  // In order of time.
  };

  // Null when there is none of that name.
  const Animation* FindAnimation(std::string_view animation) const;
  bool HasSkin(std::string_view skin) const;

  std::string name;
  std::vector<Bone> bones;
  std::vector<Part> parts;  // Back to front.
  // Empty for a figure with only one look. The first is worn until another is chosen.
  std::vector<std::string> skins;
  std::vector<Animation> animations;
  std::vector<std::shared_ptr<const Texture>> pages;
};

void RegisterAnimationAssetTypes();
