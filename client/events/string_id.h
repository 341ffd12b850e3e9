// Event names as small ids, handed out from 1 in order of first use. An id means nothing outside this
// process.
#pragma once

#include <string>
#include <string_view>

#include "client/namespaces.h"

namespace Kestrin::Runtime::StringId {

int StringToHash(std::string_view val);
// Empty for an id that was never handed out.
std::string HashToString(int hash);

}  // namespace Kestrin::Runtime::StringId
