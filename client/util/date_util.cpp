/*
 * Breaks Unix times and the device clock's present time down into local calendar fields and
 * answers from those.
 */
#include "client/util/date_util.h"

#include <ctime>
#include <utility>

#include "engine/device/clock.h"

namespace Assets::Util::DateUtil {
namespace {

constexpr int kSunday = 0;
constexpr int kSaturday = 6;

std::tm Local(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

std::tm LocalNow() { return Local(std::chrono::system_clock::to_time_t(Clock::Now())); }

}  // namespace

int GetDayOfWeek(int64_t currentSecond) { return Local(currentSecond).tm_wday; }

bool IsWeekend(int64_t currentSecond) {
  const int day = GetDayOfWeek(currentSecond);
  return day == kSunday || day == kSaturday;
}

int GetDayOfMonth() { return LocalNow().tm_mday; }

bool IsAfterTime(int hour, int minute) {
  const std::tm now = LocalNow();
  // Pairs compare the hour first, so 10:05 is after 9:50; seconds are ignored, so 9:50:59 is not.
  return std::pair(now.tm_hour, now.tm_min) > std::pair(hour, minute);
}

bool IsBeforeTime(int hour, int minute) { return !IsAfterTime(hour, minute); }

bool IsInTime(int beginHour, int beginMinute, int endHour, int endMinute) {
  // The first minute is outside and the last inside: 9:00 to 10:00 holds from 9:01:00 through
  // 10:00:59.
  return IsAfterTime(beginHour, beginMinute) && !IsAfterTime(endHour, endMinute);
}

}  // namespace Assets::Util::DateUtil
