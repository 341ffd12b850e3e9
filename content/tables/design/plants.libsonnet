// The 65 plants in id order, with attack and health at level 1. docs/roster.md says how they look.
//
// A merged plant fights at the level of the plant that stood in the cell. It is worth somewhat more
// than its parents together, and frees a cell. Zombies huddle at a wall, so a splash is worth two or three hits.
local s = import 'tables/design/skills.libsonnet';

local race = { root: 1, bulb: 2, stalk: 3, leaf: 4, fruit: 5 };
local firstId = 110001;

// The battle gives these two rows an animation and a high arc of their own.
local chompSkill = 4100078, mortarSkill = 4100085;
local flurrySkill = 4100079;

local plant(key, name, family, attack, health, skill) =
  { key: key, name: name, race: race[family], attack: attack, health: health, skill: skill };

// A card is given for the first win of level `wonAt`. A battle allows `first` copies of it, and one
// more every `every` levels from then on, up to `most`.
local card(quality, sun, wonAt, first=1, every=8, most=3) =
  { quality: quality, sun: sun, wonAt: wonAt, copies: { first: first, every: every, most: most } };
local of(base, added) = { parents: [base, added] };
local bonus(quality) = { quality: quality, sun: 0 };

local sturdy(seconds=1) = { Unmatched: '25,' + seconds };
local swallowsSmall(seconds) = { Swallow: '0,1,0,0,50,' + seconds };
local swallowsMedium(seconds) = { Swallow: '0,1,1,0,50,' + seconds, says:: { Swallow: 'SwallowMedium' } };
local unerring = { MustHit: '1', LgnoreShield: 1 };
local cold = { Attribute: s.element.cold }, fire = { Attribute: s.element.fire };

local roster(id) = [
  plant('radish', 'Radish', 'root', 24, 300, s.shot('seed', 1.2)) + card(1, 100, 0, first=2, every=6, most=6),
  plant('potato', 'Potato', 'root', 0, 1400, s.wall + sturdy()) + card(1, 50, 0, every=5, most=4),
  // The tutorial's draw gives the leek.
  plant('leek', 'Leek', 'bulb', 18, 300, s.shot('drip', 1.4) + { Frost: '30,20,2' }) + card(2, 100, 1) + { drawn: true },
  plant('turnip', 'Turnip', 'root', 50, 300, s.bomb(2, 300) + { BeReborn: 25 }) + card(2, 75, 2),
  plant('artichoke', 'Artichoke', 'leaf', 40, 1200, s.melee(1.5) + swallowsSmall(7)) + card(3, 125, 5),
  plant('fennel', 'Fennel', 'stalk', 12, 300, s.trap) + card(2, 75, 8),
  plant('beetroot', 'Beetroot', 'root', 45, 350, s.lob('clod', 2.5)) + card(3, 150, 10),
  plant('aubergine', 'Aubergine', 'fruit', 36, 400, s.lob('conker', 2.6) + { ProbabilityStun: '30,1.5,1,0.5' }) + card(4, 150, 13),
  plant('onion', 'Onion', 'bulb', 24, 350, s.wail(2.5)) + card(4, 175, 17, most=2),
  plant('parsnip', 'Parsnip', 'root', 76, 300, s.beam('beam_spark', 1.8) + unerring) + card(5, 175, 21, most=2),

  plant('bunch', 'Radish Bunch', 'root', 19, 450, s.volley('seed', 1.2)) + of('radish', 'radish'),
  plant('sentry', 'Spud Sentry', 'root', 28, 1600, s.shot('seed', 1.2) + { FriendlyDeathAddAttack: '40' }) + of('radish', 'potato'),
  plant('organ', 'Radish Organ', 'root', 14, 600, s.volley('seed', 1.8)) + of('bunch', 'radish'),
  plant('icicle', 'Icicle Radish', 'root', 44, 450, s.shot('icicle', 1.2) + { Frost: '30,20,2', FrostAddAttack: '35' }) + of('radish', 'leek'),
  plant('couch', 'Couch Potato', 'root', 0, 3400, s.wall + sturdy(2)) + of('potato', 'potato'),
  plant('soup', 'Cold Soup', 'bulb', 44, 2200, s.melee(1.2) + cold + { Frost: '40,40,3' }) + of('potato', 'leek'),
  plant('jacket', 'Jacket Potato', 'root', 0, 1800, s.wall + sturdy() + { CartridgeAddBurn: '8,3' }) + of('potato', 'turnip'),
  // Its pricks scale with its health, so it is a wall by its resistance instead.
  plant('bristle', 'Bristle Spud', 'root', 0, 400, s.wall + sturdy() + s.resists('blow', 70) + { Counterattack: 1 }) + of('potato', 'fennel'),
  plant('sparkler', 'Sparkler', 'root', 40, 400, s.shot('ember', 1.2) + { HitBurn: '12,3' }) + of('radish', 'turnip'),
  plant('masher', 'Masher', 'leaf', 70, 2600, s.melee(1.6) + { HabitusAddAttack: [0, 80, 80], says:: { HabitusAddAttack: 'PoundsMedium' } }) + of('potato', 'artichoke'),
  // The description finds the swallow in the priority skill.
  plant('picnic', 'Picnicker', 'leaf', 44, 1300, s.shot('seed', 1.2) + { SkillPriority: '' + chompSkill, Swallow: 'NULL' }) + of('radish', 'artichoke'),
  plant('keg', 'Powder Turnip', 'root', 80, 300, s.bomb(3, 300) + { SubsistAddAttack: '2,5', BeReborn: 30 }) + of('turnip', 'turnip'),
  plant('cracker', 'Party Cracker', 'bulb', 200, 300, s.bomb(3, 500) + { DeathCall: id('leek'), says:: { DeathCall: 'LeavesLeek' } }) + of('turnip', 'leek'),
  plant('slush', 'Slush Slinger', 'root', 56, 500, s.lob('slush', 2.5) + { Frost: '35,25,3' }) + of('leek', 'beetroot'),
  plant('hoarfrost', 'Hoarfrost', 'stalk', 18, 300, s.trap + cold + { Frost: '45,35,2' }) + of('leek', 'fennel'),
  plant('juggler', 'Beet Juggler', 'root', 32, 550, s.lob('clod', 2.5) + { RaceAddAttack: race.stalk + ',30' }) + of('beetroot', 'beetroot'),
  plant('hotbed', 'Hotbed', 'stalk', 18, 300, s.trap + fire + { HitBurn: '15,4' }) + of('turnip', 'fennel'),
  plant('glutton', 'Globe Glutton', 'leaf', 90, 2600, s.melee(1.5) + swallowsMedium(6)) + of('artichoke', 'artichoke'),
  plant('thicket', 'Thicket', 'stalk', 28, 300, s.trap + unerring) + of('fennel', 'fennel'),
  plant('haha', 'Ha-Ha', 'leaf', 60, 700, s.melee(1.5) + swallowsSmall(4) + { NotBeTargeted: '1' }) + of('artichoke', 'fennel'),
  plant('sizzler', 'Sizzler', 'bulb', 0, 900, s.aura('fire') + { CartridgeAddBurn: '8,3' }) + of('turnip', 'onion'),
  plant('stinker', 'Big Stink', 'bulb', 68, 1500, s.wail(2.5) + { FriendlyDamage: '1' }) + of('onion', 'onion'),
  plant('dynamo', 'Dynamo', 'root', 76, 500, s.wideBeam('beam_spark', 1.8) + unerring) + of('parsnip', 'parsnip'),
  plant('squall', 'Squall', 'bulb', 70, 500, s.storm(3) + unerring) + of('onion', 'parsnip'),
  plant('popgun', 'Popgun', 'fruit', 96, 550, s.shot('cork', 1.6) + { RepelDistance: '25' }) + of('radish', 'aubergine'),
  plant('hailer', 'Conker Tree', 'fruit', 29, 600, s.scatter('conker', 2.6) + { ProbabilityStun: '30,1.5,1,0.5' }) + of('beetroot', 'aubergine'),
  plant('battery', 'Spud Battery', 'root', 0, 1900, s.wall + sturdy() + { CartridgeAddAttack: '35' }) + of('potato', 'parsnip'),
  plant('brigade', 'Leek Brigade', 'bulb', 26, 500, s.volley('drip', 1.4) + { Frost: '40,30,2', ProbabilityFreeze: '10,2,1.5,1' }) + of('leek', 'leek'),
  plant('circus', 'Beet Circus', 'root', 31, 750, s.scatter('clod', 2.5) + { RaceAddAttack: race.stalk + ',30' }) + of('juggler', 'beetroot'),
  plant('mortar', 'Pestle and Mortar', 'fruit', 115, 700, s.lob('burr', 4) + { id: mortarSkill, ProbabilityStun: '70,2,1.5,1' }) + of('aubergine', 'aubergine'),
  plant('sower', 'Sower', 'root', 44, 500, s.lob('tuber', 3) + { CallType: '3', Call: '' + id('chit'), says:: { Call: 'Sows' } }) + of('potato', 'beetroot'),
  plant('borscht', 'Borscht', 'root', 60, 500, s.lob('broth', 2.5) + { HitBurn: '6,3' }) + of('turnip', 'beetroot'),
  plant('hothead', 'Hothead', 'leaf', 76, 1500, s.melee(1.3) + fire + sturdy() + { HitBurn: '15,3', DeathExplosion: '2,600' }) + of('turnip', 'artichoke'),
  plant('nipper', 'Nipper', 'leaf', 90, 1800, s.melee(1.3) + cold + { Scope: 2, ProbabilityFreeze: '35,2,1.5,1' }) + of('leek', 'artichoke'),
  plant('hash', 'Bubble and Squeak', 'bulb', 0, 5200, s.wall + sturdy(2) + { DeathCall: id('leftovers'), says:: { DeathCall: 'LeavesLeftovers' } }) + of('potato', 'onion'),
  // Leftovers always come at level 1 and a chit at level 10, so neither relies on its attack.
  plant('leftovers', 'Leftovers', 'bulb', 20, 300, s.trap { Frost: '60,30,2' }) + bonus(2),
  plant('chit', 'Chit', 'root', 0, 300, s.wall) + bonus(1),
  plant('livewire', 'Live Wire', 'stalk', 0, 1200, s.aura('shock') + { CartridgeAddAttack: '15' }) + of('fennel', 'parsnip'),
  plant('rumbler', 'Rumbler', 'fruit', 54, 600, s.quake(2.4) + { ProbabilityStun: '20,1.5,1,0.5' }) + of('fennel', 'aubergine'),
  plant('rocket', 'Parsnip Rocket', 'root', 230, 450, s.missile('rocket', 7) + { OperateTransmit: '1' }) + of('turnip', 'parsnip'),
  plant('marksman', 'Marksman', 'root', 290, 450, s.shot('dart', 3) + unerring + { OperateTransmit: '1', StorageAddAttack: '30' }) + of('radish', 'parsnip'),
  plant('bellows', 'Bellows', 'bulb', 36, 500, s.gust('puff', 2)) + of('radish', 'onion'),
  plant('aurora', 'Aurora', 'bulb', 42, 500, s.wideBeam('beam_frost', 1.8) + { Frost: '35,25,2', MustHit: '1' }) + of('leek', 'parsnip'),
  plant('bouncer', 'Bouncer', 'fruit', 80, 2200, s.melee(1.5) + { RepelDistance: '90' }) + of('potato', 'aubergine'),
  plant('needler', 'Needler', 'stalk', 20, 400, s.shot('needle', 1.4) + { PerpetualAttack: '60,5' }) + of('radish', 'fennel'),
  plant('stitcher', 'Stitcher', 'stalk', 18, 550, s.shot('needle', 1.4) + { PerpetualAttack: '70,7', KillTrigger: '' + flurrySkill }) + of('needler', 'radish'),
  plant('pickler', 'Pickler', 'bulb', 68, 550, s.lob('pickle', 2.5) + { LgnoreShield: 1, EnemyDeathAddAttack: '2' }) + of('beetroot', 'onion'),
  plant('clamp', 'Old King Spud', 'root', 0, 4600, s.wall + sturdy(2) + { BeReborn: 30 }) + of('couch', 'potato'),
  plant('blizzard', 'Snow Cannon', 'bulb', 80, 600, s.shot('icicle', 1.3) + { Frost: '40,30,2', FrostAddAttack: '40', ProbabilityFreeze: '15,2,1.5,1' }) + of('icicle', 'leek'),
  plant('candle', 'Grand Finale', 'root', 48, 550, s.shot('ember', 1) + { HitBurn: '12,5', RaceAddAttack: race.bulb + ',30' }) + of('sparkler', 'turnip'),
  plant('compost', 'Compost King', 'leaf', 140, 3800, s.melee(1.5) + swallowsMedium(4) + { Scope: 2 }) + of('glutton', 'artichoke'),

  // Super plants are offered at level 10, five times as strong as they stand here.
  plant('rhubarb', 'Sergeant Rhubarb', 'stalk', 4, 400, s.gust('shout', 2) + { CartridgeAddAttack: '20' }) + bonus(5),
  plant('marrow', 'Prize Marrow', 'fruit', 24, 600, s.gust('puff', 3) + { RepelDistance: '30', BulletZoom: 1.4 }) + bonus(5),
  plant('cauliflower', 'Judge Cauliflower', 'leaf', 45, 600, s.storm(3) + unerring + { ProbabilityStun: '20,1.5,1,0.5' }) + bonus(5),
  plant('asparagus', 'Sir Asparagus', 'stalk', 110, 600, s.lob('spear', 2) + { BulletAngle: 50, HabitusAddAttack: [0, 0, 100] }) + bonus(5),
];

local list = roster(function(key) firstId + indexOf[key]),
      indexOf = { [list[i].key]: i for i in std.range(0, std.length(list) - 1) };

// A merged plant costs what its parents cost, and is one quality above the better of them.
local all = std.mapWithIndex(function(i, entry)
  local merged = 'parents' in entry;
  local parents = if merged then [all[indexOf[key]] for key in entry.parents] else [];
  local id = firstId + i;
  entry {
    id: id,
    isCard: 'copies' in entry,
    skillId: if 'id' in entry.skill then entry.skill.id else 4100001 + i,
    parents: parents,
    // The cards that it is grown from.
    cards: if merged then parents[0].cards + parents[1].cards else if self.isCard then [id] else [],
    [if merged then 'sun']: parents[0].sun + parents[1].sun,
    [if merged then 'quality']: std.min(5, 1 + std.max(parents[0].quality, parents[1].quality)),
  }, list);

{
  all: all,
  cards: [plant for plant in all if plant.isCard],
  merged: [plant for plant in all if std.length(plant.parents) > 0],
  named(key):: all[indexOf[key]],

  skills: [s.row(plant.skillId, plant.name, plant.skill) for plant in all] + [
    s.row(chompSkill, 'Chomp', s.melee(1.5) + swallowsSmall(7)),
    // A skill switched to by a kill switches back only if it has a kill trigger itself.
    s.row(flurrySkill, 'Flurry', s.shot('needle', 1.4) + { PerpetualAttack: '100,12', KillTrigger: '' + flurrySkill }),
  ],
}
