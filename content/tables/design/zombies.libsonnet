// The 17 zombies in id order. A level scales their health and attack; speed is in units a second.
local s = import 'tables/design/skills.libsonnet';

local small = 1, medium = 2, big = 3;
local firstId = 310001;

// `crowd` is how many of a kind stand in for one plain zombie when a wave is made up.
local zombie(key, name, size, health, attack, speed, abilities={}) = {
  key: key,
  name: name,
  size: size,
  isBig: size == big,
  health: health,
  attack: attack,
  speed: speed,
  dodge: 0,
  crowd: [1, 0.8, 0.3][size - 1],
  skill: s.melee(if size == big then 2 else 1) + { BulletSound: 'NULL' } + abilities,
};
local steady = { ImmunityDizzy: true };
local calls(ids, seconds) = { Call: std.join(';', [id + ',' + seconds for id in ids]), CallType: '1' };

// The battle knows the thrower, the summoner and the three balls by their ids: keep their places.
local roster(id) = [
  zombie('tatters', 'Tatters', small, 200, 30, 56),
  zombie('dolly', 'Corn Dolly', small, 90, 15, 66) + { crowd: 1.5 },
  zombie('pothead', 'Crackpot', medium, 240, 36, 50, { Shield: 100 }),
  zombie('tearaway', 'Tearaway', small, 150, 26, 105),
  zombie('barrow', 'Barrow Boy', medium, 280, 40, 46, { Shield: 80, ShielDdestroyEffect: '2,120,50' }),
  zombie('flapper', 'Flapper', small, 170, 28, 68) + { dodge: 0.3 },
  zombie('bale', 'Bale Brute', big, 1900, 170, 38, steady),
  zombie('soggy', 'Soggy', medium, 520, 40, 46, s.resists('fire', 80)),
  zombie('beekeeper', 'Beekeeper', medium, 280, 44, 50, { Shield: 70, ShielDdestroyEffect: '1,40' }),
  zombie('muffler', 'Muffler', medium, 480, 42, 52, s.resists('cold', 70) + steady),
  zombie('tinbath', 'Tin Bath', big, 800, 130, 40, { Shield: 120, RaceDerate: '1' } + s.resists('blow', 25)),
  zombie('pitcher', 'Haymaker', big, 3000, 200, 36, calls([id('dolly')], 7) + steady),
  zombie('lord', 'Lord Tatterdemalion', big, 6000, 280, 22, calls([id('hayball'), id('snowball'), id('emberball')], 6) + steady),
  zombie('roller', 'Groundsman', big, 2800, 360, 32, s.resists('shock', 60) + steady),
  zombie('hayball', 'Hay Ball', small, 120, 40, 110),
  zombie('snowball', 'Snow Ball', small, 180, 30, 70, { Attribute: s.element.cold, Frost: '0,50,4' } + s.resists('cold', 70)),
  // A burn never goes out, so it is a slow one.
  zombie('emberball', 'Ember Ball', small, 140, 30, 80, { Attribute: s.element.fire, HitBurn: '15,2' } + s.resists('fire', 80)),
];

local list = roster(function(key) firstId + indexOf[key]),
      indexOf = { [list[i].key]: i for i in std.range(0, std.length(list) - 1) };

local all = std.mapWithIndex(function(i, entry) entry {
  id: firstId + i,
  skillId: 4200001 + i,
  // Health and shield together.
  bulk: entry.health * (1 + (if 'Shield' in entry.skill then entry.skill.Shield / 100 else 0)),
}, list);

{
  all: all,
  named(key):: all[indexOf[key]],
  skills: [s.row(zombie.skillId, zombie.name, zombie.skill) for zombie in all],
}
