#include "tools/playtest/campaign/line_up.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/device/random.h"
#include "game/battle/lane.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/data/fields.h"
#include "game/core/rules/game_helper.h"
#include "tools/playtest/campaign/appraisal.h"

namespace Campaign {
namespace {

constexpr float kMisjudgement = 0.3F;
// The cell of the foremost wall, unless more plants need room behind it. A long way there is more time to
// shoot.
constexpr int kWallCell = 3;
// Walls that hold for this long do half of all the good that walls can do.
constexpr float kFairStamina = 25;
// A bite or a trap with another of its post before it seldom gets its turn.
constexpr float kSecondInLine = 0.4F;

struct Candidate {
  Recipe recipe;
  Worth worth;
};

// Some candidates, in the order in which they were picked.
struct Team {
  std::array<const Candidate*, Lane::kCells> picks{};
  size_t count = 0;
  float strength = 0;

  std::span<const Candidate* const> members() const { return {picks.data(), count}; }
};

// Card to copies.
CountMap HandIn(const LevelCfg& level) {
  CountMap hand;
  for (const Fields& entry : Entries(level.PlacementQuantity)) {
    if (GameHelper::IsPlantOpen(entry.Int(0))) hand[entry.Int(0)] = std::max(entry.Int(1), 1);
  }
  return hand;
}

int LevelOf(const Recipe& recipe) { return GameHelper::GetPlantLevel(recipe.cards.front()); }

// Adds what `card` makes of `recipe`, and all that further cards make of that.
void Grow(Recipe recipe, int card, CountMap hand, std::map<int, Recipe>& best) {
  recipe.plantId = recipe.cards.empty() ? card : GameHelper::GetComposeTarget(card, recipe.plantId);
  if (recipe.plantId == 0 || hand[card]-- == 0) return;
  recipe.cards.push_back(card);
  recipe.sun += GameDataMgr::Require<HeroCfg>(card).SummonCost;
  Recipe& known = best.try_emplace(recipe.plantId, recipe).first->second;
  if (LevelOf(recipe) > LevelOf(known)) known = recipe;
  for (const auto& next : hand) Grow(recipe, next.first, hand, best);
}

std::vector<Candidate> CandidatesIn(const LevelCfg& level) {
  const Appraiser appraiser(level);
  RandomGenerator chance;
  std::vector<Candidate> candidates;
  for (const Recipe& recipe : RecipesIn(level)) {
    Worth worth = appraiser.Appraise(recipe.plantId, LevelOf(recipe));
    const float opinion = chance.Range(1 - kMisjudgement, 1 + kMisjudgement);
    worth.damage *= opinion;
    worth.stamina *= opinion;
    candidates.push_back({recipe, worth});
  }
  return candidates;
}

float StrengthOf(const Team& team) {
  Worth rear;
  Worth total;
  std::array<float, 3> turn{1, 1, 1};
  for (const Candidate* member : team.members()) {
    const Worth& worth = member->worth;
    float& share = turn.at(static_cast<size_t>(worth.post));
    (worth.post == Post::Rear ? rear : total).damage += share * worth.damage;
    if (worth.post != Post::Rear && worth.damage > 0) share *= kSecondInLine;
    total.stamina += worth.stamina;
    total.boost += worth.boost;
    total.hindrance = std::max(total.hindrance, worth.hindrance);
  }
  const float damage = total.damage + rear.damage * (1 + total.boost / 2);
  return damage * (1 + total.hindrance) * (1 + total.stamina / (total.stamina + kFairStamina));
}

bool HasCardsFor(const Team& team, const Recipe& recipe, const CountMap& hand) {
  return std::ranges::all_of(recipe.cards, [&](int card) {
    auto used = std::ranges::count(recipe.cards, card);
    for (const Candidate* member : team.members()) used += std::ranges::count(member->recipe.cards, card);
    return used <= hand.at(card);
  });
}

// By their price in sun, the strongest of the teams that have one member more than one of `teams`.
using Teams = std::map<int, Team>;
Teams Enlarged(const Teams& teams, const std::vector<Candidate>& candidates, const CountMap& hand, int sun) {
  Teams enlarged;
  for (const auto& [price, team] : teams) {
    for (const Candidate& candidate : candidates) {
      if (price + candidate.recipe.sun > sun || !HasCardsFor(team, candidate.recipe, hand)) continue;
      Team larger = team;
      larger.picks.at(larger.count++) = &candidate;
      larger.strength = StrengthOf(larger);
      Team& rival = enlarged.try_emplace(price + candidate.recipe.sun, larger).first->second;
      if (larger.strength > rival.strength) rival = larger;
    }
  }
  return enlarged;
}

// Shooters stand behind whatever strengthens their shots, and plain walls behind those that bite.
LineUp Arrange(const Team& team) {
  std::vector<const Candidate*> order(team.members().begin(), team.members().end());
  std::ranges::stable_sort(order, {}, [](const Candidate* member) {
    const Worth& worth = member->worth;
    if (worth.post == Post::Rear) return std::pair(worth.post, worth.boost);
    return std::pair(worth.post, worth.post == Post::Front ? worth.damage : -worth.damage);
  });
  const auto behind = [](Post post) {
    return [post](const Candidate* one) { return one->worth.post < post; };
  };
  const auto size = static_cast<int>(order.size());
  const auto rear = static_cast<int>(std::ranges::count_if(order, behind(Post::Front)));
  const auto held = static_cast<int>(std::ranges::count_if(order, behind(Post::Ahead)));
  const int gap = std::clamp(kWallCell + 1 - held, 0, Lane::kCells - size);
  LineUp lineUp;
  for (int place = 0; place < size; ++place)
    lineUp[place < rear ? place : place + gap] = order[place]->recipe;
  return lineUp;
}

}  // namespace

int SunIn(const LevelCfg& level) {
  return level.TotalSunlight + GameHelper::GetInBornAddAttributeValue(InBornType::SunAdd);
}

std::vector<Recipe> RecipesIn(const LevelCfg& level) {
  const CountMap hand = HandIn(level);
  std::map<int, Recipe> best;
  for (const auto& card : hand) Grow({}, card.first, hand, best);
  std::vector<Recipe> recipes;
  recipes.reserve(best.size());
  for (const auto& entry : best) recipes.push_back(entry.second);
  return recipes;
}

LineUp PlanLineUp(const LevelCfg& level, int sun) {
  const std::vector<Candidate> candidates = CandidatesIn(level);
  const CountMap hand = HandIn(level);
  Team best;
  Teams teams{{0, best}};
  for (int size = 1; size <= Lane::kCells; ++size) {
    teams = Enlarged(teams, candidates, hand, sun);
    for (const auto& entry : teams) {
      if (entry.second.strength > best.strength) best = entry.second;
    }
  }
  return Arrange(best);
}

}  // namespace Campaign
