// One row per zombie.
local zombies = import 'tables/design/zombies.libsonnet';

// Every level scales the figures, so the new-zombie tip shows a rating: a star for each mark reached.
local rating(value, marks) = std.join('', [if value >= mark then '★' else '☆' for mark in marks]);

[
  {
    id: zombie.id,
    Name: zombie.name,
    Desc: 'Zombie.' + zombie.key,
    HabitusType: zombie.size,
    MaxHp: zombie.health,
    Attack: zombie.attack,
    MovingSpeed: zombie.speed,
    Dodge: zombie.dodge,
    Crit: 0,
    CritDam: 1.5,
    SkillID: zombie.skillId,
    LifeDisplay: rating(zombie.bulk, [0, 160, 400, 1000, 2500]),
    AttackDisplay: rating(zombie.attack, [0, 25, 40, 100, 250]),
    ModelID: 'zombie_' + zombie.key,
    ModeScale2: 1,
  }
  for zombie in zombies.all
]
