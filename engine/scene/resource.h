// What the scene knows of assets: shared, immutable things that components hold and templates name.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/ref.h"

class GameObject;

// Each subclass names its kind: `static constexpr std::string_view kKind = "sprite";`.
class Resource {
 public:
  virtual ~Resource() = default;
};

using ResourcePtr = std::shared_ptr<const Resource>;

// Finds the asset that a template names. Fails when there is none of that kind.
using ResourceResolver = std::function<ResourcePtr(std::string_view kind, std::string_view name)>;

template <class T>
struct AssetTraits {
  using Pointer = std::shared_ptr<const T>;
  static Pointer Cast(const ResourcePtr& resource) { return std::dynamic_pointer_cast<const T>(resource); }
};

// A template is asked for as a GameObject and handed out as its root, ready for Instantiate. The package
// keeps a template that it has built for the rest of the run.
template <>
struct AssetTraits<GameObject> {
  using Pointer = Ref<GameObject>;
  static Pointer Cast(const ResourcePtr& resource);
};

template <class T>
using AssetPtr = typename AssetTraits<T>::Pointer;

// Empty when `resource` is missing or of another kind.
template <class T>
AssetPtr<T> AssetCast(const ResourcePtr& resource) {
  return AssetTraits<T>::Cast(resource);
}
