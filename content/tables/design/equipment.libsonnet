// The hero's five weapons and five other slots, each in 15 grades.
local curves = import 'tables/design/curves.libsonnet';
local s = import 'tables/design/skills.libsonnet';

local qualityOfGrade = [1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5];
local qualityNames = ['Common', 'Fine', 'Rare', 'Epic', 'Legendary'];

// `firstId` is the id of grade 1, `attack` its attack, and `perGrade` what each grade adds of the rest.
// The last digit of a weapon's skill id picks the hero's skin and animation. The hero's critical
// damage is the plain sum of what is worn, so the weapon brings the base.
local weapon(kind, key, name, attack, skill) = {
  key: key,
  name: name,
  slot: 1,
  firstId: 10004 + 1000 * kind,
  attack: attack,
  base: { Crit: 0.05, CritDam: 1.5 },
  perGrade: {},
  skillId: 4300000 + kind,
  skill: skill { BulletSound: 'Sound_Attack_' + kind },
};
local gear(slot, key, name, attack, perGrade) =
  { key: key, name: name, slot: slot, firstId: 10000 * slot + 1004, attack: attack, base: {}, perGrade: perGrade, skillId: 0 };

local weapons = [
  // Its first grade, 11004, is the gift of level 1-3.
  weapon(1, 'popper', 'Acorn Popper', 36, s.shot('acorn', 1.5)),
  weapon(2, 'bell', 'Mole Bell', 40, s.quake(3)),
  weapon(3, 'chutney', 'Hot Chutney', 30, s.lob('jar', 2.5) + { HitBurn: '8,3' }),
  weapon(4, 'sprayer', 'Frost Sprayer', 32, s.shot('slush', 1.5) + { Frost: '40,30,3', FrostAddAttack: '25' }),
  weapon(5, 'flowerpot', 'Flying Flowerpot', 34, s.lob('pot', 2.5) + { ProbabilityStun: '50,2,1.5,1' }),
];
local kinds = weapons + [
  gear(2, 'hat', 'Straw Hat', 4, { Crit: 0.025 }),
  gear(3, 'apron', 'Canvas Apron', 12, {}),
  gear(4, 'gloves', 'Gardening Gloves', 4, { CritDam: 0.08 }),
  gear(5, 'boots', 'Wellingtons', 4, { Speed: 0.04 }),
  gear(6, 'charm', 'Lucky Horseshoe', 4, { Continuous: 0.02 }),
];

local piece(kind, grade) =
  local quality = qualityOfGrade[grade - 1];
  {
    id: kind.firstId + grade - 1,
    kind: kind,
    grade: grade,
    quality: quality,
    // The tip splits a name at its brackets, and looks up both halves.
    name: kind.name + '(' + qualityNames[quality - 1] + ')',
    attack: curves.round(kind.attack * curves.equipment.strength(grade)),
    bonuses: kind.base + { [name]: kind.perGrade[name] * grade for name in std.objectFields(kind.perGrade) },
  };

{
  kinds: kinds,
  qualityNames: qualityNames,
  all: [piece(kind, grade) for kind in kinds for grade in std.range(1, std.length(qualityOfGrade))],
  id(key, grade):: [kind.firstId + grade - 1 for kind in kinds if kind.key == key][0],
  // One piece of each kind with a weight, such that every slot comes up equally often.
  ofGrade(grade):: [{ id: kind.firstId + grade - 1, weight: if kind.slot == 1 then 1 else std.length(weapons) } for kind in kinds],
  skills: [s.row(kind.skillId, kind.name, kind.skill) for kind in weapons],
}
