// Chance for big integers. It stands apart from chance.h because their header is slow to compile.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "game/core/helpers/chance.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::MiscHelper {

using BigInt = boost::multiprecision::cpp_int;

// From 0 to just under 100 times `num`, in steps of a ten-thousandth of it.
inline BigInt RandomBigInt(const BigInt& num) { return num * RandomInt(1'000'000) / 10'000; }

}  // namespace HotFix::helper::MiscHelper
