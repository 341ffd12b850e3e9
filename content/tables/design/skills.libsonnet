// The makings of skill rows: the ways to attack, and the lines that describe a skill.
//
// A skill is an attack from here plus ability columns, as in `shot('seed', 1.2) + { Frost: '30,20,2' }`.
// The forms of the ability columns:
//   Frost                         walking slow %, attack slow %, seconds
//   HitBurn, CartridgeAddBurn     % of attack each second, most stacks
//   ProbabilityStun, ...Freeze    chance %, seconds for a small, a medium and a big zombie
//   PerpetualAttack               chance %, tries
//   Swallow                       0, then 1 or 0 for each body size, bite bonus %, seconds to digest
//   DeathExplosion                reach in cells (2 or 3), % of attack
//   SubsistAddAttack              blast bonus % per second alive, seconds counted at least
//   Unmatched                     a threshold every so many % of health, seconds of invincibility
//   AttributeDerate               element, % less damage
//   RaceAddAttack                 race, bonus %
//   Counterattack                 tenths of its own health dealt to each attacker
//   ShielDdestroyEffect           2, walking %, attack speed %; or 1, dodge %
local element = { blow: 1, fire: 2, cold: 3, shock: 4 };

// The hit test of a straight bullet is 40 units wide, and a frame may last 50 ms.
local bulletSpeed = 680;

local stringAbilities = [
  'OperateTransmit',
  'StorageAddAttack',
  'PerpetualAttack',
  'SkillPriority',
  'Swallow',
  'DeathExplosion',
  'SubsistAddAttack',
  'SelfRangeDamage',
  'Frost',
  'FrostAddAttack',
  'ProbabilityFreeze',
  'ProbabilityStun',
  'HitBurn',
  'RepelDistance',
  'CartridgeAddAttack',
  'CartridgeAddBurn',
  'RaceAddAttack',
  'EnemyDeathAddAttack',
  'FriendlyDeathAddAttack',
  'KillTrigger',
  'MustHit',
  'FriendlyDamage',
  'NotBeTargeted',
  'AttributeDerate',
  'Unmatched',
  'Call',
  'ShielDdestroyEffect',
  'RaceDerate',
];
local intAbilities = ['LgnoreShield', 'Counterattack', 'BeReborn', 'DeathCall', 'Shield'];

// In the order in which a description names them.
local abilities = ['RoadHarm'] + stringAbilities + ['HabitusAddAttack'] + intAbilities + ['ImmunityDizzy'];

local openings = [
  'Shoots',
  'Volley',
  'Pierces',
  'Wails',
  'Beams',
  'BeamsWide',
  'Bombards',
  'Lobs',
  'LobsAtRandom',
  'Quakes',
  'Strikes',
  'Bites',
  'Blocks',
  'Waits',
  'Lurks',
  'Radiates',
];

// Lines that a skill asks for with `says`, in place of the column's usual one.
local variants = {
  SwallowMedium: 'Swallow',
  PoundsMedium: 'HabitusAddAttack',
  LeavesLeek: 'DeathCall',
  LeavesLeftovers: 'DeathCall',
  Sows: 'Call',
};

local lines =
  [{ name: name, column: 'AttackType' } for name in openings]
  + [{ name: name, column: name } for name in abilities if name != 'DeathCall']
  + [{ name: name, column: variants[name] } for name in std.objectFields(variants)];
local lineId = { [lines[i].name]: i + 1 for i in std.range(0, std.length(lines) - 1) };

local blank =
  { [column]: 'NULL' for column in stringAbilities }
  + { [column]: 0 for column in intAbilities }
  + {
    AttackType: 1,
    Attribute: element.blow,
    HarmType: 1,
    Scope: 1,
    TargetNum: 1,
    LaunchInterval: 0,
    BulletModel: 'NULL',
    BulletNum: 1,
    BulletSpeed: 0,
    BulletAngle: 0,
    BulletZoom: 1,
    BulletSound: 'NULL',
    BulletEffect: 'NULL',
    EffectName: 'NULL',
    HitSound: 'NULL',
    CallType: 'NULL',
    RoadHarm: 0,
    HabitusAddAttack: [0, 0, 0],
    ImmunityDizzy: false,
  };

local look(effect, sound, attribute='blow') = {
  BulletEffect: 'effect_' + effect,
  EffectName: 'hit',
  BulletSound: sound,
  Attribute: element[attribute],
};
local pop = 'BulletSound1', thump = 'BulletSound2', whoosh = 'BulletSound3';
local tinkle = 'BulletSound4', boom = 'BulletSound5', zap = 'BulletSound6';

// What each bullet sprite sounds like, what it leaves where it hits, and its element.
local bullets = {
  seed: look('pop', pop),
  drip: look('splash', tinkle, 'cold'),
  ember: look('flame', pop, 'fire'),
  icicle: look('ice', tinkle, 'cold'),
  cork: look('pop', thump),
  needle: look('pop', pop),
  dart: look('spark', zap, 'shock'),
  acorn: look('pop', pop),
  clod: look('mud', whoosh),
  conker: look('bonk', whoosh),
  burr: look('quake', thump) + { HitSound: thump },
  slush: look('ice', whoosh, 'cold') + { HitSound: tinkle },
  broth: look('flame', whoosh, 'fire') + { HitSound: boom },
  tuber: look('mud', whoosh),
  pickle: look('brine', whoosh),
  spear: look('bonk', whoosh) + { HitSound: thump },
  jar: look('flame', whoosh, 'fire') + { HitSound: boom },
  pot: look('bonk', whoosh) + { HitSound: thump },
  puff: look('puff', whoosh),
  shout: look('puff', thump),
  rocket: look('blast', whoosh, 'fire') + { HitSound: boom },
  beam_spark: look('spark', zap, 'shock'),
  beam_frost: look('ice', tinkle, 'cold'),
  bolt: look('spark', zap, 'shock'),
};

local attack(type, opening, seconds) = { AttackType: type, LaunchInterval: seconds, opening:: opening };
local firing(type, opening, bullet, seconds) = attack(type, opening, seconds) + bullets[bullet] + { BulletModel: bullet };

{
  element: element,
  lines: lines,

  shot(bullet, seconds):: firing(2, 'Shoots', bullet, seconds) + { BulletSpeed: bulletSpeed },
  volley(bullet, seconds):: self.shot(bullet, seconds) + { opening:: 'Volley' },
  gust(bullet, seconds):: firing(2, 'Pierces', bullet, seconds) + { HarmType: 3, Scope: 6, BulletSpeed: 300 },
  wail(seconds):: attack(2, 'Wails', seconds) + { BulletSound: whoosh, MustHit: '1' },
  beam(bullet, seconds):: firing(3, 'Beams', bullet, seconds),
  wideBeam(bullet, seconds):: firing(3, 'BeamsWide', bullet, seconds) + { HarmType: 2, Scope: 2 },
  // The battle knows a falling missile by this skill name.
  missile(bullet, seconds):: firing(3, 'Bombards', bullet, seconds) + { SkillName: 'Corn missile' },
  lob(bullet, seconds):: firing(4, 'Lobs', bullet, seconds) + { BulletSpeed: 700, BulletAngle: 300 },
  scatter(bullet, seconds):: self.lob(bullet, seconds) + { HarmType: 5, opening:: 'LobsAtRandom' },
  quake(seconds):: attack(5, 'Quakes', seconds) + look('quake', thump) + { Scope: 2, TargetNum: 99 },
  storm(seconds):: firing(5, 'Strikes', 'bolt', seconds) + { TargetNum: 999 },
  // The bullet speed is that of a knock-back.
  melee(seconds):: attack(6, 'Bites', seconds) + { BulletSound: 'Sound_Attack', BulletSpeed: 300 },
  wall:: attack(1, 'Blocks', 0),
  bomb(cells, percent):: attack(1, 'Waits', 0) + { DeathExplosion: cells + ',' + percent },
  trap:: attack(1, 'Lurks', 1) + { RoadHarm: 100, NotBeTargeted: '1' },
  aura(kind):: attack(1, 'Radiates', 1) + { SelfRangeDamage: '1', Attribute: element[kind] },

  resists(kind, percent):: { AttributeDerate: element[kind] + ',' + percent },

  // The table row of a skill: every column, and a line of description for each ability that it names.
  row(id, name, skill)::
    local says = if 'says' in skill then skill.says else {};
    local named = [if column in says then says[column] else column for column in abilities if column in skill];
    blank { id: id, SkillName: name, Describe: [lineId[line] for line in [skill.opening] + named] } + skill,
}
