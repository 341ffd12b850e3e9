// Uses, to no effect, the library code that only data would reach, so that a build which strips keeps it.
#pragma once

namespace RefTypes {

void Init();

}  // namespace RefTypes
