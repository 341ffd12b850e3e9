// The hero's five weapons and the five things to wear.
local pen = import 'art/pen.libsonnet';
local things = import 'art/things.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at, box = pen.box, disc = pen.disc, flat = pen.flat, line = pen.line, solid = pen.solid, inked = pen.inked, cord = pen.cord;

local glove(tone) =
  solid('M-18 22L-32 0c-4-9 6-13 11-5l4 5v-28c0-8 10-8 10 0v-6c0-8 11-8 11 0v3c0-8 10-8 10 0v8c0-7 10-7 10 0V8q0 8-5 14z', tone, line('M-7-28v16M4-31v19M14-23v13', width=2.5), [-4, -2], 3.5)
  + solid(box(-21, 20, 43, 16, 5), c.leaf, light=[0, -4], width=3.5);
local boot(tone) =
  solid('M-20-32h30l-1 36c8 8 24 6 24 24h-55z', tone, line('M-13-18v26', tone.light), [-5, 0])
  + inked(box(-23, -38, 36, 11, 4), tone.light, 3.5) + inked('M-23 26h57v9H-2l-3-3-3 3h-15z', c.plum.base, 3.5);
local gingham = pen.times(5, function(i) line('M' + (i * 14 - 28) + '-50v40', c.red.base, 6, 0.55)) + line('M-40-36h80M-40-22h80', c.red.base, 6, 0.55);

local pictures = {
  popper: at(0, 2, line('M-12 8q2 16 16 2', width=4) + solid('M-8-10C-26-10-30-4-46 6l6 18C-28 14-20 8 8 8z', c.wood, line('M-38 8l12-7', c.wood.light, 3))
                   + solid('M-10-12h26q12-2 22-13v46Q28 10 16 8h-26z', c.gold, line('M-4-6h22', c.gold.light, 3) + line('M2-12V8M12-12V8', width=2.5), [0, -6])
                   + inked(pen.oval(38, -2, 8, 23), c.wood.shade) + inked(pen.oval(40, -2, 8, 9), c.straw.base, 3) + cord('M-14-12l-5-7', c.steel.base, 3), -28),
  bell: at(0, 0, inked(disc(4, 36, 8), c.wood.shade) + solid('M0-10c20 0 17 22 29 34q6 9-4 9h-50q-10 0-4-9C-17 12-20-10 0-10z', c.gold, line('M-30 22h60', c.gold.shade, 3) + line('M-12 10q1-10 6-13', c.gold.light), [-6, 0])
                 + solid('M-13-8v-20c0-21 26-21 26 0v20z', { base: c.plum.light, shade: c.plum.base }) + inked(pen.oval(0, -24, 5, 4), c.berry.light, 2.5) + line('M-8-32l3 1M8-32l-3 1', width=2.5)
                 + inked(pen.oval(-12, -10, 7, 5) + pen.oval(12, -10, 7, 5), c.berry.light, 3), 18) + line('M-38-6q-5 10-3 20M37 2q6 8 5 18', c.gold.shade, 3.5),
  chutney: solid('M-22-22h44q9 6 9 16v36q0 12-12 12h-38q-12 0-12-12V-6q0-10 9-16z', c.red, line('M-23-2v26', c.red.light), [-6, -3])
           + inked(box(-15, -3, 34, 35, 7), c.cream.base, 3) + at(2, 15, flat('M0-14C4-6 11-3 10 5 8 15-9 15-10 5q-1-6 4-10l2 4q4-5 4-13z', c.orange.base) + flat(pen.oval(0, 7, 4, 5), c.gold.base))
           + solid('M-24-41h48l3 14 10 14-13-2-8 6-8-5-8 5-8-5-8 5-8-6-13 2 10-14z', c.cream, gingham) + line('M-27-27h54', width=3.5),
  sprayer: at(0, -4, cord('M-22 0h-18M-41-10v20', c.wood.base, 5) + solid(box(0, 4, 34, 36, 12), c.blue, line('M17 15v18M9 19l16 10M25 19L9 29', '#fff', 3))
                     + solid('M-26-11h54l10 7v8l-10 7h-54z', c.gold, flat('M-30-12h70v6q-6 7-10 1-6 8-12 0-8 6-14-1-10 4-34-2z', '#e6fbff') + line('M-16-11v22', width=2.5), [0, -5]), -24)
           + inked(disc(40, -34, 4.5) + disc(27, -40, 3.5) + disc(43, -8, 3), c.ice.base, 2.5),
  flowerpot: at(2, 2, cord('M0 0q4-8 0-18', c.leaf.base, 3) + at(2, -2, things.leaf(), 62, 0.62) + at(0, 8, things.pot, scale=0.92)
                      + at(0, -26, inked(pen.scallop(8, 15, 6), '#fff', 3) + inked(disc(0, 0, 10), c.gold.base, 2.5) + flat(disc(-4, -2, 1.8) + disc(4, -2, 1.8) + pen.oval(0, 4, 2, 2.6), c.ink)), 14)
             + line('M-43 2h10M-44 16h12M-41 30h10', c.clay.shade, 3.5),
  hat: at(0, 0, things.hat, -10),
  apron: cord('M-13-24c-2-24 28-24 26 0M-26 0q-14-4-15 14M26 0q14-4 15 14', c.straw.base, 3)
         + solid('M-17-27h34Q17-6 30-3l2 36q0 9-9 9h-46q-9 0-9-9l2-36q13-3 13-24z', c.pine, light=[-5, -3]) + cord('M-7 14l-3-13M7 14l2-10', c.berry.base, 3)
         + solid('M-18 12h36v12q0 9-9 9h-18q-9 0-9-9z', c.straw, line('M0 12v20', c.straw.shade, 2.5), width=3) + flat(disc(-10, -20, 3) + disc(10, -20, 3), c.gold.base),
  gloves: at(16, -2, glove({ base: c.straw.shade, shade: c.wood.base }), 18, 0.95) + at(-10, 5, glove(c.straw), -12, 0.95),
  boots: at(10, -4, boot(c.pine)) + at(-13, 6, boot(c.leaf)),
  charm: solid('M-32-38h21v10C-24-8-20 20 0 20S24-8 11-28v-10h21v9l-3 2C48 8 32 42 0 42S-48 8-29-27l-3-2z',
               c.steel,
               flat(disc(-23, -15, 2.8) + disc(-27, 4, 2.8) + disc(-19, 23, 2.8) + disc(23, -15, 2.8) + disc(27, 4, 2.8) + disc(19, 23, 2.8), c.plum.base))
         + at(0, 25, pen.around(4, inked('M0 0C-16-10-8-22 0-15 8-22 16-10 0 0z', c.leaf.base, 2.5)), 45),
};

{ [name]: pen.icon(pictures[name]) for name in std.objectFields(pictures) }
