// How an image is drawn, where that is not the default way.
#pragma once

#include <map>

#include "engine/base/math.h"
#include "engine/scene/resource.h"

class Material : public Resource {
 public:
  static constexpr std::string_view kKind = "material";

  explicit Material(bool grey) : _grey(grey) {}

  bool grey() const { return _grey; }

  // Vector properties by id, zero until set. They are only kept: the one shader has none.
  glm::vec4 GetVector(int nameId) const {
    return _vectors.contains(nameId) ? _vectors.at(nameId) : glm::vec4(0);
  }
  void SetVector(int nameId, glm::vec4 value) { _vectors[nameId] = value; }

 private:
  bool _grey;
  std::map<int, glm::vec4> _vectors;
};
