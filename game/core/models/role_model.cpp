/*
 * Stamps a new player record with its local creation time, and rolls the daily fields over when
 * DailyReset is called.
 */
#include "game/core/models/role_model.h"

#include <fmt/chrono.h>

#include "engine/device/clock.h"

namespace {

std::string LocalIsoTime(Clock::TimePoint time) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto second = std::chrono::floor<std::chrono::seconds>(time);
  const std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(second));
  std::string text =
      fmt::format("{0:%FT%T}.{1:07}{0:%z}", local, std::chrono::floor<Ticks>(time - second).count());
  // `%z` ends the text with an offset such as +0800; the colon goes before the last two digits,
  // giving +08:00.
  return text.insert(text.size() - 2, ":");
}

}  // namespace

RoleModel::RoleModel() : BornDate(LocalIsoTime(Clock::Now())) {}

void RoleModel::DailyReset() {
  SignDay = false;
  GetResCount.clear();
  ++LoginDays;
}
