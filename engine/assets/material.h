// How an image is drawn, where that is not the default way.
#pragma once

#include "engine/scene/resource.h"

class Material : public Resource {
 public:
  static constexpr std::string_view kKind = "material";

  explicit Material(bool grey) : _grey(grey) {}

  bool grey() const { return _grey; }

 private:
  bool _grey;
};
