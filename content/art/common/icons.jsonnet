// Icons of controls and counters, 96 units square.
local pen = import 'art/pen.libsonnet';
local things = import 'art/things.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at, disc = pen.disc, flat = pen.flat, line = pen.line, solid = pen.solid, inked = pen.inked, box = pen.box, cord = pen.cord;

local arrow(tone, turn) = at(0, 0, solid('M-36-13H0v-20L39 0 0 33V13h-36z', tone, line('M-29-6H6v-12', tone.light, 3.5), [0, -6]), turn);
local cog = 'M' + pen.times(8, function(i) pen.join([pen.polar(p[0], i * 45 + p[1]) for p in [[31, -15], [42, -10], [42, 10], [31, 15]]])) + 'z';

local icons = {
  back: line('M13-28L-17 0l30 28', width=15),
  close: cord('M-23-23l46 46M23-23l-46 46', c.cream.base, 14),
  plus: cord('M-28 0h56M0-28v56', c.cream.base, 16),
  equals: cord('M-26-15h52M-26 15h52', c.cream.base, 13),
  tick: cord('M-30 2l20 22 40-46', c.leaf.base, 16) + line('M-10 17l36-41', c.leaf.light, 3.5),
  lock: cord('M-18-4v-14c0-26 36-26 36 0v14', c.steel.base, 8) + solid(box(-32, -9, 64, 50, 12), c.gold, line('M-24 8q0-9 8-9', c.gold.light))
        + flat(disc(0, 10, 7) + 'M-3 12h6l2 16H-5z', c.ink),
  star: things.star,
  star_empty: at(0, 3, solid(things.starShape, { base: '#76608c', shade: c.plum.shade }, light=[2, 6])),
  film: solid(box(-41, -32, 82, 64, 12), c.plum, pen.times(5, function(i) flat(box(-32 + i * 14, -27, 8, 7, 2) + box(-32 + i * 14, 20, 8, 7, 2), c.cream.base)))
        + flat(box(-34, -16, 68, 32, 5), c.cream.base) + inked('M-8-11L13 0-8 11z', c.berry.base, 3),
  sun: things.sun,
  coin: things.coin,
  diamond: things.diamond,
  arrow_right: arrow(c.leaf, 0),
  arrow_left: pen.mirrored(arrow(c.leaf, 0)),
  arrow_down: pen.mirrored(arrow(c.gold, 90)),
  clock: things.clock,
  heart: things.heart,
  sword: things.sword,
  leaf: at(-26, 30, things.leaf(), 42, 1.25) + cord('M-34 38l8-9', c.pine.base, 3)
        + solid('M-27 28C-42-10-6-38 38-36 42 8 12 40-27 28z', c.leaf, line('M-26 28L20-18M-8 10l-2-20M4-2l20 2', c.pine.shade, 3)),
  info: solid(disc(0, 0, 39), c.blue) + line('M0-3v24M0-21v.1', '#fff', 12),
  question: at(0, 0, things.question, scale=1.1),
  music: cord('M-12 24v-48l44-10v48', c.berry.base, 5) + inked('M-16-28l52-12v21l-52 12z', c.berry.base)
         + solid(pen.oval(-23, 27, 16, 13), c.berry) + solid(pen.oval(21, 17, 16, 13), c.berry),
  speaker: solid('M-40-14h17L4-35v70l-27-21h-17z', c.gold, line('M-23-14v28', width=3)) + cord('M18-12q8 12 0 24', c.cream.base, 4) + cord('M30-26q18 26 0 52', c.cream.base, 4),
  globe: solid(disc(0, 0, 40), c.blue, inked('M-42-22l24-16q18 6 9 17-12 4-6 14 16 2 12 16-8 8-10 22-14-8-12-26-16-6-17-27zM20-38q-12 14-4 22-8 12 6 15 4 10 2 22 22-10 20-36z', c.leaf.base, 3)),
  gear: solid(cog, c.steel, line(disc(0, 0, 21), c.steel.shade, 3)) + inked(disc(0, 0, 12), c.plum.base),
  book: inked(box(-33, 10, 66, 32, 9), c.cream.base) + line('M-22 35h48', c.cream.shade, 2.5) + inked('M8 26h14v20l-7-6-7 6z', c.berry.base, 3)
        + solid('M-34 32v-62q0-12 12-12h50q6 0 6 6v58q0 6-6 6h-52q-8 0-10 4z', c.pine, flat(pen.rect(-36, -44, 15, 80), c.pine.shade), [0, -3])
        + inked(box(-13, -31, 39, 46, 7), c.cream.base, 3) + at(6, 8, things.sprout, scale=0.5),
  wind: cord('M-40-10H6c22 0 20-28 2-26q-8 1-9 8M-32 8h58c20 0 18-24 4-22M-38 25H2c16 0 14 18 2 16', c.ice.base, 6) + at(20, 38, things.leaf(), 55, 0.55),
  share: cord('M22-26L-22 0l44 26', c.cream.base, 5) + solid(disc(-24, 0, 14), c.blue) + solid(disc(23, -26, 14), c.blue) + solid(disc(23, 26, 14), c.blue),
  flag: cord('M-26 40v-76', c.wood.light, 5) + solid('M-22-36q16-8 30 0t32 0L30-15 40 4Q22 12 8 4t-30 0z', c.berry),
};

{ ['icon_' + name]: pen.icon(icons[name]) for name in std.objectFields(icons) }
