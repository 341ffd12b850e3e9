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
    gold(level):: [200, 750, 900, 1100, 1500, 2400, 3300, 4600, 6500, 9000][level - 1],
    seeds(level):: [2, 4, 6, 8, 10, 12, 14, 16, 20, 24][level - 1],
  },

  // By the grade of a piece of equipment, 1 to 15.
  equipment: {
    strength(grade):: std.pow(1.3, grade - 1),
  },

  // By a level's number in the campaign, 1 to 40.
  level: {
    // Zombie hit points that arrive per second, whatever the waves are made of. It is about what a
    // player who keeps up can shoot down, with plants of level 3, 4, 5 and 7 at the four bosses.
    pressure:: through([[1, 50], [5, 115], [10, 230], [15, 620], [20, 1050], [30, 2600], [40, 6000]]),
    // Bites are mild in chapter 1, so that a wall carries even a player who has upgraded nothing.
    zombieAttack:: through([[1, 0.45], [10, 0.45], [20, 1.6], [40, 5]]),

    sun(n):: roundTo(25, 280 + 20 * n),
    // The share of the level's sun that may be spent for the third star.
    thrift: 0.85,
    // Seconds after the last zombie's arrival within which a win earns the second star.
    timeToFinish(isBig):: if isBig then 38 else 24,

    waves: 5,
    waveSeconds(n):: 12 + std.floor(n / 4),
    // A wave comes faster than it can be shot down, so that it gets to the plants.
    spawnSeconds: 1,
    // Zombies in a wave, counted from 0, and the share of them that are the level's guests.
    waveSize(n, wave):: (5.2 + 0.25 * n) * (0.7 + 0.15 * wave),
    guestShare(wave):: 0.1 + 0.1 * wave,

    killGold(n):: 3 + std.floor(n / 2),
    firstGold(n):: 120 + 30 * n,
    firstDiamonds(hasBoss):: if hasBoss then 120 else 45,
    firstSeeds(n):: 3 + std.floor(n / 6),
    replayGold(n):: 40 + 12 * n,
    replayDiamonds: 5,
    replaySeeds(n):: 1 + std.floor(n / 8),

    talentGold(n):: 40 + 10 * n,
    multiplierDiamonds(n):: roundTo(5, 25 + n / 2),
  },
}
