// The player's record: the pass, the sign-in, the day's offers and the tutorial.
#pragma once

#include "game/core/models/i_model.h"

struct RoleModel : IModel {
  static constexpr int kSignDays = 7;

  RoleModel();

  IntList GainPass;         // Pass rows collected.
  CountMap GainAgainCount;  // Pass row to videos watched for its extra reward.
  CountMap AgainSignCount;  // Sign-in day, from 0, to videos watched for its extra reward.
  CountMap GetResCount;     // GetResType to offers claimed today.
  int SignCount = 0;
  bool SignDay = false;    // Signed in today.
  int64_t LogoutTime = 0;  // Unix seconds; it tells the next start whether a new day has begun.
  int LoginDays = 0;
  int GuideId = 1;  // The next step of the tutorial.
  CountMap WeakCount;
  std::string BornDate;  // Local time in ISO 8601, with the offset from UTC.

  bool CanSign() const { return !SignDay && SignCount < kSignDays; }
  void DailyReset() override;

  bool operator==(const RoleModel&) const = default;
  RECORD(RoleModel, GainPass, GainAgainCount, AgainSignCount, GetResCount, SignCount, SignDay, LogoutTime,
         LoginDays, GuideId, WeakCount, BornDate);
};
