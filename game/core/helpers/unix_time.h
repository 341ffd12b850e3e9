// Times in Unix seconds, and spans of them as text.
#pragma once

#include <string>

#include "game/core/namespaces.h"

namespace HotFix::helper::MiscHelper {

int GetCurrentSecond();
// Days are those of UTC.
int LastSecondOfDay(int time);
bool IsSameDay(int time1, int time2);

// "Thursday, 01 January 1970".
std::string GetTimeStamp(int time);
// At least two digits.
std::string GetTimeDesc(int count);
// "hh:mm:ss", and "mm:ss" with as many minutes as it takes.
std::string GetCooldownDesc(int second);
std::string GetCooldownDescEx(int second);

}  // namespace HotFix::helper::MiscHelper
