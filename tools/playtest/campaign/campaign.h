// A sensible player, who goes on from any save by taps and drags alone.
#pragma once

#include <functional>
#include <optional>

#include "tools/playtest/campaign/fighting.h"

namespace Campaign {

struct Ambition {
  // How many new levels to win; all that remain when there is no number.
  std::optional<int> levels;
  // Without it nothing is collected or bought but what the tutorial insists on.
  bool upgrades = true;
};

// False when the player gave up: a dozen battles in a row won no new level.
bool Play(Driver& driver, const Ambition& ambition, const std::function<void(const BattleReport&)>& onBattle);

}  // namespace Campaign
