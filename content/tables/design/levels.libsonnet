// The 40 levels. Each names its cast; the curves make waves, limits and rewards of it.
local curves = import 'tables/design/curves.libsonnet';
local equipment = import 'tables/design/equipment.libsonnet';
local items = import 'tables/design/items.libsonnet';
local plants = import 'tables/design/plants.libsonnet';
local zombies = import 'tables/design/zombies.libsonnet';

local curve = curves.level;
local levelsPerChapter = 10;
// The equipment tutorial needs the gift of this level to be the only piece in the bag.
local weaponGiftLevel = 3;

// Every wave is the `crowd` and one of the `guests` in turn; a `boss` closes the last one.
//   offer    the super plant on offer
//   without  cards that cannot be played
//   prize    a piece of equipment for the first win
//   effort   a factor on the pressure curve, for a level that plays harder or easier than it should
local level(crowd, guests=[], boss=null, offer=null, without=[], prize=null, effort=1) =
  { crowd: crowd, guests: guests, boss: boss, offer: offer, without: without, prize: prize, effort: effort };

local campaign = [
  level('tatters'),
  level('tatters', ['dolly'], effort=0.75),
  level('tatters', ['pothead']),
  level('tatters', ['dolly', 'tearaway'], effort=0.95),
  level('dolly', ['pothead', 'tatters'], prize=equipment.id('apron', 2), effort=0.74),
  level('tatters', ['pothead', 'tearaway'], offer='rhubarb', effort=0.92),
  level('tatters', ['barrow'], effort=0.88),
  level('tearaway', ['pothead', 'barrow'], effort=0.9),
  level('tatters', ['flapper', 'pothead'], effort=0.78),
  level('tatters', ['barrow', 'pothead'], boss='bale', offer='rhubarb', prize=equipment.id('popper', 6), effort=0.83),

  level('dolly', ['pothead', 'barrow'], effort=0.85),
  level('tatters', ['soggy'], effort=0.9),
  level('flapper', ['soggy', 'tearaway'], effort=0.9),
  level('tearaway', ['barrow', 'soggy'], effort=0.85),
  level('tatters', ['beekeeper'], prize=equipment.id('boots', 6), effort=0.85),
  level('pothead', ['beekeeper', 'dolly'], offer='marrow'),
  level('dolly', ['soggy', 'bale'], effort=0.9),
  level('flapper', ['beekeeper', 'tearaway'], effort=0.85),
  level('tatters', ['barrow', 'soggy'], without=['potato'], effort=0.8),
  level('tatters', ['beekeeper', 'soggy', 'barrow'], boss='roller', offer='marrow', prize=equipment.id('sprayer', 8), effort=0.9),

  level('tatters', ['muffler'], effort=0.85),
  level('pothead', ['barrow', 'beekeeper']),
  level('dolly', ['muffler', 'soggy'], without=['radish'], effort=0.85),
  level('tatters', ['tinbath', 'tearaway'], effort=0.9),
  level('soggy', ['flapper', 'tinbath'], offer='cauliflower', prize=equipment.id('hat', 8)),
  level('tearaway', ['muffler', 'flapper'], effort=0.75),
  level('muffler', ['dolly', 'bale'], without=['leek', 'aubergine'], effort=0.8),
  level('barrow', ['tinbath', 'beekeeper'], effort=0.95),
  level('flapper', ['soggy', 'roller'], effort=0.72),
  level('dolly', ['muffler', 'tinbath', 'beekeeper'], boss='pitcher', offer='cauliflower', prize=equipment.id('chutney', 10), effort=0.7),

  level('beekeeper', ['flapper', 'tearaway']),
  level('tatters', ['bale', 'tinbath']),
  level('soggy', ['muffler', 'barrow'], without=['beetroot', 'onion']),
  level('dolly', ['tinbath', 'tearaway'], boss='pitcher', offer='asparagus', effort=0.9),
  level('pothead', ['roller', 'beekeeper'], prize=equipment.id('apron', 11), effort=0.9),
  level('tearaway', ['barrow', 'bale'], without=['potato'], effort=0.7),
  level('muffler', ['soggy', 'tinbath'], boss='roller', effort=0.8),
  level('barrow', ['flapper', 'pitcher'], offer='asparagus', effort=0.9),
  level('bale', ['roller', 'tinbath'], effort=0.8),
  level('tatters', ['beekeeper', 'tinbath', 'muffler', 'bale'], boss='lord', offer='asparagus', prize=equipment.id('bell', 12), effort=0.85),
];

local sum(numbers) = std.foldl(function(a, b) a + b, numbers, 0);

// A wave is up to three groups, in their order of arrival.
local makeWave(design, n, wave) =
  local group(key, places) =
    local zombie = zombies.named(key);
    { zombie: zombie, count: std.max(1, curves.round(places * zombie.crowd)) };
  local size = curve.waveSize(n, wave);
  local hasGuest = wave > 0 && std.length(design.guests) > 0;
  local guestPlaces = if hasGuest then size * curve.guestShare(wave) else 0;
  [group(design.crowd, size - guestPlaces)]
  + (if hasGuest then [group(design.guests[(wave - 1) % std.length(design.guests)], guestPlaces)] else [])
  + (if design.boss != null && wave == curve.waves - 1 then [group(design.boss, 0)] else []);

local copies(card, n) =
  std.min(card.copies.most, card.copies.first + std.floor(std.max(0, n - card.wonAt) / card.copies.every));

// Two of the cards won so far, in turn, so that a replay can be picked for the seeds that it pays.
local featuredSeeds(n, count) =
  local held = [card for card in plants.cards if card.wonAt <= n];
  [[items.seeds(held[(2 * (n - 1) + i) % std.length(held)].key), count, 100] for i in [0, 1]];

local firstReward(design, n) =
  [[items.gold, curve.firstGold(n), 100], [items.diamond, curve.firstDiamonds(design.boss != null), 100]]
  + featuredSeeds(n, curve.firstSeeds(n))
  + [[items.plant(card.key), 1, 100] for card in plants.cards if card.wonAt == n && !('drawn' in card)]
  + (if design.prize == null then [] else [[design.prize, 1, 100]]);

local replayReward(n) =
  [[items.gold, curve.replayGold(n), 100], [items.diamond, curve.replayDiamonds, 100]]
  + featuredSeeds(n, curve.replaySeeds(n))
  + [[items.seedMix, 1, 100]]
  + (if n > weaponGiftLevel then [[items.toolBox, 1, 35]] else []);

local expand(index, design) =
  local n = index + 1;
  local waves = [makeWave(design, n, wave) for wave in std.range(0, curve.waves - 1)];
  local lastWave = waves[std.length(waves) - 1];
  local lastZombie = lastWave[std.length(lastWave) - 1].zombie;
  local lastArrival = (curve.waves - 1) * curve.waveSeconds(n) + sum([group.count for group in lastWave]) * curve.spawnSeconds;
  local bulk = sum([group.count * group.zombie.bulk for wave in waves for group in wave]);
  local id = 610000 + n;
  {
    id: id,
    n: n,
    chapter: std.floor(index / levelsPerChapter) + 1,
    place: index % levelsPerChapter + 1,
    waves: std.mapWithIndex(function(wave, groups) { id: id * 10 + wave + 1, groups: groups }, waves),
    // The zombie on the map: the last to arrive.
    mascot: lastZombie,
    health: design.effort * curve.pressure(n) * lastArrival / bulk,
    parSeconds: curves.roundTo(5, lastArrival + curve.timeToFinish(lastZombie.isBig)),
    sun: curve.sun(n),
    parSun: curves.roundTo(25, curve.thrift * curve.sun(n)),
    offer: if design.offer == null then null else plants.named(design.offer),
    hand: [[card.id, copies(card, n)] for card in plants.cards if std.count(design.without, card.key) == 0],
    firstReward: firstReward(design, n),
    replayReward: replayReward(n),
    boxes: [items.libraries.seedBox] + (if n > weaponGiftLevel then [items.libraries.toolBox] else []),
  };

std.mapWithIndex(expand, campaign)
