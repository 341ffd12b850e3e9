// Questions about the device's local time.
#pragma once

#include <cstdint>

namespace Assets::Util::DateUtil {

// From 0, Sunday, to 6, of a Unix time.
int GetDayOfWeek(int64_t currentSecond);
bool IsWeekend(int64_t currentSecond);
int GetDayOfMonth();

// In whole minutes: the very minute counts as before.
bool IsAfterTime(int hour, int minute);
bool IsBeforeTime(int hour, int minute);
bool IsInTime(int beginHour, int beginMinute, int endHour, int endMinute);

}  // namespace Assets::Util::DateUtil
