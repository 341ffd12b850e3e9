#include "game/core/helpers/unix_time.h"

#include <fmt/chrono.h>

#include "engine/device/clock.h"

namespace HotFix::helper::MiscHelper {
namespace {

using namespace std::chrono;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

days DayOf(int time) { return floor<days>(seconds(time)); }

}  // namespace

int GetCurrentSecond() { return static_cast<int>(floor<seconds>(Clock::Now().time_since_epoch()).count()); }

int LastSecondOfDay(int time) { return static_cast<int>((DayOf(time) + days(1) - 1s).count()); }

bool IsSameDay(int time1, int time2) { return DayOf(time1) == DayOf(time2); }

std::string GetTimeStamp(int time) { return fmt::format("{:%A, %d %B %Y}", fmt::gmtime(std::time_t{time})); }

std::string GetTimeDesc(int count) { return fmt::format("{:02}", count); }

std::string GetCooldownDesc(int second) {
  return GetTimeDesc(second / kHour) + ":" + GetCooldownDescEx(second % kHour);
}

std::string GetCooldownDescEx(int second) {
  return GetTimeDesc(second / kMinute) + ":" + GetTimeDesc(second % kMinute);
}

}  // namespace HotFix::helper::MiscHelper
