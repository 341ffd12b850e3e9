// How the bytes of a bundle become an asset. Each floor registers the kinds that it brings.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/resource.h"

// What the packer stored for one asset.
struct AssetData {
  std::string name;
  std::string bytes;
  std::vector<std::shared_ptr<const Texture>> pages;
  // Loads another asset of the same package. Not to be kept.
  ResourceResolver resolve;
};

namespace AssetKinds {

// Fails on data that it cannot read.
using Decoder = std::function<ResourcePtr(AssetData data)>;

void Register(std::string_view kind, Decoder decoder);
template <class T>
void Register(Decoder decoder) {
  Register(T::kKind, std::move(decoder));
}

ResourcePtr Decode(std::string_view kind, AssetData data);

}  // namespace AssetKinds

// Texts, atlases, materials, clips and templates, and the AudioSource component.
void RegisterAssetTypes();
