/*
 * Estimates from the configuration alone, without playing a fight, what a plant is worth against
 * the zombies of one level. The constructor turns the waves into foes weighted by their share of
 * the total health, and into one figure for how hard they bite. Appraise then averages DamageTo
 * over the foes by those weights and adds hindrance, stamina and boost. The constants below are
 * rough averages, and changing one shifts the worth of many plants at once.
 */
#include "tools/playtest/campaign/appraisal.h"

#include <algorithm>

#include "game/battle/rules/skill_kinds.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/data/fields.h"
#include "game/core/data/lookup.h"
#include "game/core/rules/game_helper.h"

namespace Campaign {
namespace {

// How many zombies are on the lane at a time, and how many of them stand close together.
constexpr float kOnTheLane = 5;
constexpr float kInAHuddle = 3;
// The share of a fight in which there is a zombie within a bite or a trap.
constexpr float kContact = 0.55F;
constexpr float kFightSeconds = 90;
// How often a bomb that grows back goes off in a fight.
constexpr float kRepeatedBlasts = 2;

float Percent(float percent) { return percent / 100; }

float Talent(InBornType type) {
  return 1 + Percent(static_cast<float>(GameHelper::GetInBornAddAttributeValue(type)));
}

const SkillLevelCfg& Skill(int id) { return GameDataMgr::Require<SkillLevelCfg>(id); }

bool HitsTheWholeLane(const SkillLevelCfg& skill) {
  // A bullet attack without a bullet model counts as a wail that reaches everything.
  const bool wails = skill.AttackType == AttackKind::kBullet && !IsSet(skill.BulletModel);
  return wails || skill.HarmType == HarmKind::kPierce || skill.TargetNum == kEveryZombie;
}

float ZombiesHit(const SkillLevelCfg& skill) {
  // The order of the cases matters: a skill that hits the whole lane counts 5 zombies whatever
  // else it is. Harm on the road counts 3 * 0.55 = 1.65, and melee 0.55.
  if (HitsTheWholeLane(skill)) return kOnTheLane;
  if (skill.RoadHarm != 0) return kInAHuddle * kContact;
  if (skill.AttackType == AttackKind::kMelee) return kContact;
  const bool splashes = skill.AttackType == AttackKind::kThrow || skill.AttackType == AttackKind::kArea ||
                        skill.HarmType == HarmKind::kSplash;
  return splashes ? kInAHuddle : 1;
}

float ShotsAtOnce(const SkillLevelCfg& skill, int plantId) {
  // Fields of 50 and 4 count as 0.5 * 4 = 2 shots.
  if (const Fields burst(skill.PerpetualAttack); !burst.empty())
    return Percent(burst.Float(0)) * burst.Float(1);
  const std::vector<Vec2>* muzzles = GameHelper::GetBulletPosition(plantId);
  return muzzles ? static_cast<float>(muzzles->size()) : 1;
}

// In multiples of the plant's attack.
float HitsPerSecond(const SkillLevelCfg& skill, int plantId) {
  // Also guards the division below.
  if (skill.LaunchInterval <= 0) return 0;
  const Fields burn(skill.HitBurn);
  // Burning counts at half its value and does not depend on the interval. Fields of 20 and 3 give
  // 0.3, so one shot every 2 seconds at one zombie makes 0.5 + 0.3 = 0.8.
  const float embers = Percent(burn.Float(0)) * burn.Float(1) / 2;
  return ZombiesHit(skill) * (ShotsAtOnce(skill, plantId) / skill.LaunchInterval + embers);
}

float BlastDamagePerSecond(const SkillLevelCfg& skill, float attack, float zombieHealth) {
  // Capped at the zombie's health, as damage beyond it is wasted. A blast of 500 against 300
  // health counts 300 * 3 / 90 = 10 a second, or 20 if the plant is reborn.
  const float blast = std::min(attack * Percent(Fields(skill.DeathExplosion).Float(1)), zombieHealth);
  return blast * kInAHuddle * (skill.BeReborn > 0 ? kRepeatedBlasts : 1) / kFightSeconds;
}

float Hindrance(const SkillLevelCfg& skill) {
  const float held = Fields(skill.ProbabilityStun).Float(0) + Fields(skill.ProbabilityFreeze).Float(0);
  // Slowing counts in full, pushing back and holding by half. Frost of 30 and a stun of 20 make 40
  // percent; on one zombie of the lane's five that is 0.08.
  const float hampered = Fields(skill.Frost).Float(0) + Fields(skill.RepelDistance).Float(0) / 2 + held / 2;
  return Percent(hampered) * ZombiesHit(skill) / kOnTheLane;
}

// The share of a hit of that element which gets through.
float Susceptibility(const SkillLevelCfg& defender, int element) {
  const Fields resistance(defender.AttributeDerate);
  // A resistance of 30 to the attacker's element lets 0.7 through; other elements pass whole.
  return resistance.Int(0) == element ? 1 - Percent(resistance.Float(1)) : 1;
}

Post PostOf(const SkillLevelCfg& skill) {
  // A plant that explodes but is also Unmatched is no bomb here, and goes to the front.
  const bool bomb = IsSet(skill.DeathExplosion) && !IsSet(skill.Unmatched);
  if (bomb || IsOn(skill.NotBeTargeted)) return Post::Ahead;
  // One that hurts its friends must have none before it.
  const bool leads =
      skill.AttackType == AttackKind::kMelee || IsSet(skill.Unmatched) || IsSet(skill.FriendlyDamage);
  return leads ? Post::Front : Post::Rear;
}

}  // namespace

Appraiser::Appraiser(const LevelCfg& level) {
  float total = 0;
  for (const int wave : level.LevelConfiguration) {
    for (const auto& [id, count] :
         GameHelper::GetMonsterMap(GameDataMgr::GetDataById<LevelConfiguration>(wave))) {
      const auto& kind = GameDataMgr::Require<MonsterCfg>(id);
      const SkillLevelCfg& skill = Skill(kind.SkillID);
      // The shield is added as extra health: 200 with a shield of 50 counts as 300.
      const float health = level.HpMultiple * Percent(static_cast<float>(kind.MaxHp * (100 + skill.Shield)));
      // `share` first holds the health of all zombies in this entry; the loop below divides it by
      // the total, so the shares add up to 1.
      total += _foes.emplace_back(Foe{&kind, &skill, health, health * static_cast<float>(count)}).share;
    }
  }
  for (Foe& foe : _foes) {
    foe.share /= total;
    const float attack = level.AttackMultiple * static_cast<float>(foe.kind->Attack);
    // Damage a second from a huddle of average zombies.
    _bite += foe.share * kInAHuddle * attack / foe.skill->LaunchInterval;
  }
}

Worth Appraiser::Appraise(int plantId, int plantLevel) const {
  const HeroLevel& row = *GameDataMgr::GetHeroLevel(plantId, plantLevel);
  const SkillLevelCfg& skill = Skill(row.SkillID);
  Worth worth{.post = PostOf(skill), .hindrance = Hindrance(skill)};
  const float attack = static_cast<float>(row.Attack) * Talent(InBornType::Attack);
  for (const Foe& foe : _foes) worth.damage += foe.share * DamageTo(foe, skill, attack, plantId);
  // Plants at other posts keep the default stamina.
  if (worth.post == Post::Front) {
    const float health = static_cast<float>(row.MaxHp) * Talent(InBornType::Life);
    // The seconds it can stand: 1200 health at a susceptibility of 0.6 and a bite of 100 last 20.
    // The first foe's element stands for all of them.
    worth.stamina = health / Susceptibility(skill, _foes.front().skill->Attribute) / _bite;
  }
  const Fields burn(skill.CartridgeAddBurn);
  // Burning again counts by half: 25 more attack and a burn of 20 for 3 give 25 + 30 = 55 percent,
  // so 0.55.
  worth.boost = Percent(Fields(skill.CartridgeAddAttack).Float(0) + burn.Float(0) * burn.Float(1) / 2);
  return worth;
}

float Appraiser::DamageTo(const Foe& foe, const SkillLevelCfg& skill, float attack, int plantId) {
  const int size = foe.kind->HabitusType;
  // Sizes count from 1 and index the fields directly. Swallowing takes a foe whole, so its health
  // is spread over the digestion and attack plays no part.
  if (const Fields swallow(skill.Swallow); swallow.Int(size) == 1)
    return kContact * foe.health / swallow.Float(SwallowField::kDigestSeconds);
  const float susceptibility = Susceptibility(*foe.skill, skill.Attribute);
  // One percent of a foe's health a second, for each zombie on the lane; the plant's attack does
  // not matter.
  if (IsSet(skill.SelfRangeDamage)) return susceptibility * kOnTheLane * Percent(foe.health);
  const float aim = IsOn(skill.MustHit) ? 1 : 1 - foe.kind->Dodge;
  const float forSize = 1 + Percent(static_cast<float>(ValueAt(skill.HabitusAddAttack, size - 1)));
  // Makes up for the shield in `health`. With a shield of 50, a hit of 100 becomes 150 against
  // 300, which takes two hits, as 100 would against the bare 200.
  const float pastShield = skill.LgnoreShield == 1 ? 1 + Percent(static_cast<float>(foe.skill->Shield)) : 1;
  const float hit = std::min(attack * susceptibility * forSize * pastShield, foe.health);
  // Dodging lowers the hits but not the blast.
  return hit * aim * HitsPerSecond(skill, plantId) + BlastDamagePerSecond(skill, attack, foe.health);
}

}  // namespace Campaign
