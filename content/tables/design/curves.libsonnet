// The balance of the game: every number that grows with a level, in one place.
local round(value) = std.floor(value + 0.5);
local roundTo(step, value) = step * round(value / step);

// The curve through `points` ([x, y], by rising x) that grows at a steady rate between each two.
local through(points) = function(x)
  local next = [i for i in std.range(1, std.length(points) - 1) if x <= points[i][0]][0];
  local from = points[next - 1], to = points[next];
  from[1] * std.pow(to[1] / from[1], (x - from[0]) / (to[0] - from[0]));

{
  round:: round,
  roundTo:: roundTo,

  // By a plant's level, 1 to 10. The prices are those of the next level.
  plant: {
    strength(level):: std.pow(1.2, level - 1),
    gold(level):: roundTo(10, 100 * std.pow(1.55, level - 1)),
    seeds(level):: [2, 3, 4, 6, 8, 10, 13, 16, 20, 24][level - 1],
  },

  // By the grade of a piece of equipment, 1 to 15.
  equipment: {
    strength(grade):: std.pow(1.25, grade - 1),
  },

  // By a level's number in the campaign, 1 to 40.
  level: {
    // Zombie hit points that arrive per second, whatever the waves are made of. For scale: 100 sun
    // buys about 20 damage a second at plant level 1, and a player who keeps up has plants of
    // level 3, 5, 7 and 9 at the four bosses.
    pressure:: through([[1, 24], [5, 58], [10, 110], [15, 240], [20, 420], [30, 1050], [40, 2450]]),
    zombieAttack:: through([[1, 0.8], [10, 1.3], [20, 2.5], [40, 7]]),

    sun(n):: roundTo(25, 270 + 32 * n),
    // The share of the level's sun that may be spent for the third star.
    thrift: 0.8,
    // Seconds after the last zombie's arrival within which a win earns the second star.
    timeToFinish(isBig):: if isBig then 30 else 18,

    waves(n):: if n <= 3 then 4 else 5,
    waveSeconds(n):: 15 + std.floor(n / 7),
    spawnSeconds(n):: if n <= 12 then 2 else 1,
    // Zombies in a wave, counted from 0, and the share of them that are the level's guests.
    waveSize(n, wave):: (4.2 + 0.28 * n) * (0.6 + 0.2 * wave),
    guestShare(wave):: 0.1 + 0.1 * wave,

    killGold(n):: 3 + std.floor(n / 2),
    firstGold(n):: 120 + 30 * n,
    firstDiamonds(hasBoss):: if hasBoss then 90 else 30,
    firstSeeds(n):: 3 + std.floor(n / 6),
    replayGold(n):: 40 + 12 * n,
    replayDiamonds: 5,
    replaySeeds(n):: 1 + std.floor(n / 8),

    talentGold(n):: 40 + 10 * n,
    multiplierDiamonds(n):: roundTo(5, 20 + 2 * n),
  },
}
