// A tree of objects as a designer laid it out. It stands outside the scene and is only ever copied.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/resource.h"

class Template : public Resource {
 public:
  static constexpr std::string_view kKind = "template";

  // Fails, naming the object, on an unknown key, component, field, path or asset.
  Template(const std::string& name, const nlohmann::json& description, const ResourceResolver& resolve);
  // The same from JSON text.
  static std::shared_ptr<const Template> Parse(const std::string& name, std::string_view description,
                                               const ResourceResolver& resolve);

  Ref<GameObject> root() const { return _root.get(); }

 private:
  std::unique_ptr<GameObject> _root;
};
