// Products by name. A name given twice is an error that names both files.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/build.h"

namespace Pack {

template <class Product>
std::map<std::string, Product> IndexByName(std::vector<Product> products, Build& build) {
  std::ranges::sort(products, {}, &Product::source);
  std::map<std::string, Product> index;
  for (Product& product : products) {
    const std::string name = product.name;
    if (const auto first = index.find(name); first != index.end()) {
      build.Report(product.source, fmt::format("{} is also defined by {}", name, first->second.source));
    } else {
      index.emplace(name, std::move(product));
    }
  }
  return index;
}

using AssetIndex = std::map<std::string, BuiltAsset>;

}  // namespace Pack
