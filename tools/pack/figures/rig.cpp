/*
 * Turns a rig's JSON and a drawing's layers into skeleton data, bones first and animations after,
 * since a track refers to its bone by index. The root goes in by hand, then BoneTree adds a bone
 * for each layer, with parents ahead of children. ReadAnimation looks its bones up in that
 * finished list and scales the rig's times by the animation's duration. Bad input ends in Fail,
 * and a failure inside an animation is passed on with the animation's name in front.
 */
#include "tools/pack/figures/rig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace Pack {
namespace {

using nlohmann::json;
using Layer = Drawing::Layer;
using Parents = std::map<std::string, std::string>;

// In the order of SkeletonData::Channel, because Choice casts a name's position to the enum.
constexpr std::array<std::string_view, SkeletonData::kChannelCount> kChannelNames{
    "x", "y", "rotate", "scaleX", "scaleY", "alpha"};
constexpr float kShortestAnimation = 0.01F;

// Adds each layer's bone after the one that it hangs on.
class BoneTree {
 public:
  BoneTree(SkeletonData& data, const std::vector<Layer>& layers, Parents parents)
      : _data(data), _layers(layers), _parents(std::move(parents)) {}

  // Gives the index of the bone, adding it if it is new, so layers may come in any order. With the
  // layers arm-left, arm and body and no parents given, the first call recurses through arm to
  // body and on to the root at 0; body becomes 1, arm 2 and arm-left 3.
  int Add(const std::string& name, size_t depth = 0) {
    if (const int index = BoneIndex(_data, name); index != SkeletonData::kNoParent) return index;
    const Layer* layer = Find(name);
    if (!layer) Fail("there is no bone {} to hang on", name);
    // A bone is pushed after its parent, so the lookup above cannot stop a loop. A chain without
    // one passes each layer at most once and stays below this depth.
    if (depth > _layers.size()) Fail("{} hangs on itself", name);
    const std::string parentName = ParentOf(*layer);
    const int parent = parentName.empty() ? SkeletonData::kNoParent : Add(parentName, depth + 1);
    _data.bones.push_back({name, parent, layer->pivot, layer->hidden ? 0.0F : 1.0F});
    return static_cast<int>(_data.bones.size()) - 1;
  }

 private:
  const Layer* Find(const std::string& name) const {
    const auto found = std::ranges::find(_layers, name, &Layer::name);
    return found == _layers.end() ? nullptr : &*found;
  }

  // The layer's own parent comes first, then the layer named by the part before the dash, then the
  // rig's parents, then the body or the root. If hand hangs on forearm and forearm on arm, and the
  // drawing has only arm of these, hand-left hangs on arm.
  std::string ParentOf(const Layer& layer) const {
    if (!layer.parent.empty()) return layer.parent;
    if (layer.name == "shadow") return "";
    // Without a dash this is the whole name, and the next test keeps the layer from hanging on
    // itself.
    std::string name = layer.name.substr(0, layer.name.find('-'));
    if (name != layer.name && Find(name)) return name;
    // The count of steps ends the walk when the rig's parents lead in a circle through names that
    // the drawing lacks.
    for (size_t step = 0; step < _parents.size() && _parents.contains(name); ++step) {
      name = _parents.at(name);
      if (name == "root" || Find(name)) return name;
    }
    return layer.name != "body" && Find("body") ? "body" : "root";
  }

  SkeletonData& _data;
  const std::vector<Layer>& _layers;
  Parents _parents;
};

// The enum must count up from 0 in the order of `names`.
template <class Enum>
Enum Choice(std::span<const std::string_view> names, const std::string& name, std::string_view what) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Fail("there is no {} {}", what, name);
  return static_cast<Enum>(found - names.begin());
}

void CheckFields(const json& object, std::initializer_list<std::string_view> known) {
  for (const auto& field : object.items()) {
    if (std::ranges::count(known, field.key()) == 0) Fail("unknown field {}", field.key());
  }
}

// Times in a rig are shares of the duration: 0.25 in an animation of 2 gives 0.5.
float ReadTime(const json& share, float duration) {
  const auto value = share.get<float>();
  if (value < 0 || value > 1) Fail("the time {} is not within 0 to 1", value);
  return value * duration;
}

// A bare number is a track of one key. Otherwise each key is [time, value] with an optional ease,
// so [0.5, 3] at a duration of 2 is the value 3 at time 1, eased by InOutSine. Keys may share a
// time but not go back.
std::vector<SkeletonData::Key> ReadKeys(const json& track, float duration) {
  if (track.is_number()) return {{.value = track.get<float>()}};
  std::vector<SkeletonData::Key> keys;
  for (const json& key : track) {
    const Ease ease = key.size() > 2 ? Choice<Ease>(kEaseNames, key[2], "ease") : Ease::InOutSine;
    keys.push_back({ReadTime(key.at(0), duration), key.at(1).get<float>(), ease});
  }
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &SkeletonData::Key::time)) {
    Fail("a track needs keys in order of time: {}", track.dump());
  }
  return keys;
}

// JSON objects are in order of name, so scaleX and scaleY come after scale and overrule it.
void AddTracks(SkeletonData::Animation& animation, int bone, const json& tracks) {
  for (const auto& track : tracks.items()) {
    const auto keys = ReadKeys(track.value(), animation.duration);
    if (track.key() == "scale") {
      animation.tracks.push_back({bone, SkeletonData::ScaleX, keys});
      animation.tracks.push_back({bone, SkeletonData::ScaleY, keys});
    } else {
      animation.tracks.push_back(
          {bone, Choice<SkeletonData::Channel>(kChannelNames, track.key(), "channel"), keys});
    }
  }
}

SkeletonData::Animation ReadAnimation(const std::string& name, const json& source, const SkeletonData& data) {
  CheckFields(source, {"duration", "events", "bones"});
  SkeletonData::Animation animation{name, source.at("duration").get<float>()};
  if (animation.duration < kShortestAnimation) Fail("it takes no time");
  for (const json& event : source.value("events", json::array())) {
    animation.events.push_back({ReadTime(event.at(0), animation.duration), event.at(1)});
  }
  // Events may be listed in any order, unlike keys; those at the same time stay as listed.
  std::ranges::stable_sort(animation.events, {}, &SkeletonData::Event::time);
  // Needs a name of its own: items() refers to the object, and a temporary would be gone before
  // the loop ran.
  const json bones = source.value("bones", json::object());
  for (const auto& tracks : bones.items()) {
    const int bone = BoneIndex(data, tracks.key());
    // A bone that this drawing lacks is passed over with its tracks unread, so a rig can animate
    // more parts than a figure has.
    if (bone != SkeletonData::kNoParent) AddTracks(animation, bone, tracks.value());
  }
  return animation;
}

}  // namespace

SkeletonData FitRig(std::string_view rig, const Drawing& drawing, float ground) {
  const json source = json::parse(rig);
  CheckFields(source, {"parents", "animations"});
  SkeletonData data;
  data.skins = drawing.skins();
  // Must come before the tree, whose parents end at a bone of this name.
  data.bones.push_back({.name = "root", .pivot = {0, -ground}});
  BoneTree tree(data, drawing.layers(), source.value("parents", Parents()));
  for (const Layer& layer : drawing.layers()) tree.Add(layer.name);
  for (const auto& animation : source.at("animations").items()) {
    try {
      data.animations.push_back(ReadAnimation(animation.key(), animation.value(), data));
    } catch (const std::exception& failure) {
      Fail("animation {}: {}", animation.key(), failure.what());
    }
  }
  return data;
}

int BoneIndex(const SkeletonData& data, std::string_view name) {
  const auto found = std::ranges::find(data.bones, name, &SkeletonData::Bone::name);
  return found == data.bones.end() ? SkeletonData::kNoParent : static_cast<int>(found - data.bones.begin());
}

}  // namespace Pack
