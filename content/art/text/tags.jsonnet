// The tag on a prize, by item type. They are wordless, so one set serves every language.
local pen = import 'art/pen.libsonnet';
local things = import 'art/things.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at;

local tag(tone, picture) = pen.icon(
  pen.solid(pen.burst(14, 53, 44), tone) + pen.inked(pen.disc(0, 0, 35), c.cream.base, 3) + picture, 112
);
local seed(x, y, turn) = at(x, y, pen.solid('M0-17C14-2 13 15 0 15S-14-2 0-17z', c.gold, width=3), turn);
local seeds = seed(-14, 8, -30) + seed(14, 8, 30) + seed(0, -10, 0);

{
  item_type_1: tag(c.berry, at(0, 26, things.sprout, scale=0.85) + at(32, -32, things.star, 15, 0.42)),  // a new plant
  item_type_2: tag(c.leaf, seeds),
  item_type_3: tag(c.blue, seeds + at(-30, 30, pen.solid('M-17-7H0v-10L19 0 0 17V7h-17z', c.leaf, width=3), -35)),  // a plant turned into seeds
  item_type_9: tag(c.violet, at(0, 0, things.question, scale=0.7)),
}
