// Results of earlier builds, found by what they were made from. Builds may share one folder, even at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Pack {

class Cache {
 public:
  // With an empty `folder` nothing is remembered.
  explicit Cache(std::string folder) : _folder(std::move(folder)) {}

  // `inputs` must hold everything that `make` depends on. A failure is not remembered.
  std::string Get(std::string_view inputs, const std::function<std::string()>& make) const;

 private:
  std::string _folder;
};

}  // namespace Pack
