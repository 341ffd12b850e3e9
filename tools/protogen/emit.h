// The C++ text of a schema file's enums, message classes and reflection class.
#pragma once

#include <string>

#include "tools/protogen/model.h"

namespace protogen {

std::string EmitHeader(const File& file);
std::string EmitSource(const File& file);

}  // namespace protogen
