/*
 * Does day arithmetic on Unix seconds and writes times and spans as text. GameMgr decides on its
 * daily reset with the day functions.
 */
#include "game/core/helpers/unix_time.h"

#include <fmt/chrono.h>

#include "engine/device/clock.h"

namespace HotFix::helper::MiscHelper {
namespace {

using namespace std::chrono;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

// Floor also rounds down before 1970: -1 belongs to day -1, where a plain division would give day
// 0.
days DayOf(int64_t time) { return floor<days>(seconds(time)); }

}  // namespace

int64_t GetCurrentSecond() { return floor<seconds>(Clock::Now().time_since_epoch()).count(); }

int64_t LastSecondOfDay(int64_t time) { return (DayOf(time) + days(1) - 1s).count(); }

bool IsSameDay(int64_t time1, int64_t time2) { return DayOf(time1) == DayOf(time2); }

std::string GetTimeStamp(int64_t time) {
  return fmt::format("{:%A, %d %B %Y}", fmt::gmtime(std::time_t{time}));
}

std::string GetTimeDesc(int count) { return fmt::format("{:02}", count); }

// 3725 is one hour with 125 seconds over, which GetCooldownDescEx turns into "02:05": "01:02:05".
std::string GetCooldownDesc(int second) {
  return GetTimeDesc(second / kHour) + ":" + GetCooldownDescEx(second % kHour);
}

std::string GetCooldownDescEx(int second) {
  return GetTimeDesc(second / kMinute) + ":" + GetTimeDesc(second % kMinute);
}

}  // namespace HotFix::helper::MiscHelper
