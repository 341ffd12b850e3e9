// Times in Unix seconds, and spans of them as text.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/namespaces.h"

namespace HotFix::helper::MiscHelper {

// Unix seconds are 64 bits wide, so that the clock runs on past 2038.
int64_t GetCurrentSecond();
// Days are those of UTC.
int64_t LastSecondOfDay(int64_t time);
bool IsSameDay(int64_t time1, int64_t time2);

// "Thursday, 01 January 1970".
std::string GetTimeStamp(int64_t time);
// At least two digits.
std::string GetTimeDesc(int count);
// "hh:mm:ss", and "mm:ss" with as many minutes as it takes.
std::string GetCooldownDesc(int second);
std::string GetCooldownDescEx(int second);

}  // namespace HotFix::helper::MiscHelper
