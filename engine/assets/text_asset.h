// A text of the package, such as a table in JSON.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/resource.h"

class TextAsset : public Resource {
 public:
  static constexpr std::string_view kKind = "text";

  explicit TextAsset(std::string text) : _text(std::move(text)) {}

  const std::string& text() const { return _text; }

 private:
  std::string _text;
};
