// What a plant is worth in one level, by the rules of thumb of a player who has read its card and looked at
// the zombies to come.
#pragma once

#include <vector>

struct LevelCfg;
struct MonsterCfg;
struct SkillLevelCfg;

namespace Campaign {

// Where a plant belongs, from the house outwards.
enum class Post { Rear, Front, Ahead };

struct Worth {
  Post post = Post::Rear;
  float damage = 0;     // Hit points a second.
  float stamina = 0;    // The seconds for which it would hold the zombies up.
  float boost = 0;      // The share that it adds to the damage of the plants behind it.
  float hindrance = 0;  // The share of the zombies' time that it wastes.
};

class Appraiser {
 public:
  explicit Appraiser(const LevelCfg& level);

  Worth Appraise(int plantId, int plantLevel) const;

 private:
  struct Foe {
    const MonsterCfg* kind;
    const SkillLevelCfg* skill;
    float health;  // Of one, with its shield.
    float share;   // Of all the hit points that come.
  };

  static float DamageTo(const Foe& foe, const SkillLevelCfg& skill, float attack, int plantId);

  std::vector<Foe> _foes;
  float _bite = 0;  // What the zombies at the front do to a plant in a second.
};

}  // namespace Campaign
