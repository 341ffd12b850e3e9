// Small drawings that several sprites show. Each is centred on the origin and fits in 92 x 92.
local pen = import 'art/pen.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at, disc = pen.disc, flat = pen.flat, line = pen.line, solid = pen.solid, inked = pen.inked, box = pen.box;

local leaf(tone=c.leaf) = solid('M0 0C-16-10-14-30 0-42 14-30 16-10 0 0z', tone, line('M0-4v-24', c.pine.shade, 2.5), [-4, 0], 3.5);
local starShape = 'M-5-39q5-8 10 0l10 19 21 4q9 2 3 9L24 9l3 22q1 9-8 6L0 27l-19 10q-9 3-8-6l3-22-15-16q-6-7 3-9l21-4z';

{
  leaf: leaf,  // its stalk is at the origin
  starShape: starShape,
  star: at(0, 3, solid(starShape, c.gold, line('M-26-10l15-3L-1-30', c.gold.light, 4.5), [-3, -6])),
  sprout: pen.cord('M0 0v-20', c.leaf.base, 4) + at(0, -16, leaf(c.pine), -58, 0.85) + at(0, -18, leaf(), 48),
  coin: solid(disc(0, 0, 40), c.gold, line(disc(-1, -2, 28), c.gold.shade, 3.5)
                                      + flat('M-14 13C-18-8-4-18 15-18 16 2 6 15-14 13z', c.gold.shade)
                                      + line('M-11 10L5-7', c.gold.base, 3) + line('M-32-14q5-14 19-20', c.gold.light, 4.5)),
  diamond:
    local shape = 'M-23-31h46l19 23L0 38-42-8z';
    inked(shape, c.blue.base) + flat('M-23-31l9 23h-28zM0-31l14 23h-28z', c.blue.light) + flat('M-23-31H0L-14-8zM-14-8h28L0 38z', '#86d6f7')
    + flat('M14-8h28L0 38z', c.blue.shade) + line(shape) + pen.sparkle(-17, -17, 10),
  sun: inked(pen.burst(10, 44, 32), c.orange.base)
       + solid(disc(0, 0, 27), { base: '#ffdf5e', shade: c.gold.base }, flat(disc(-16, 5, 4.5) + disc(16, 5, 4.5), c.orange.base, 0.7), width=3)
       + line('M-9-6v4M9-6v4', width=5) + line('M-7 8q7 7 14 0', width=3),
  heart: solid('M0 38C-56 2-42-36-18-35q12 0 18 12 6-12 18-12C42-36 56 2 0 38z', c.berry, line('M-30-12q0-12 11-13', c.berry.light, 5), [-4, -6]),
  sword: at(0, 0, pen.cord('M0 22v18', c.wood.base, 7) + inked(disc(0, 45, 7), c.gold.base)
                  + inked('M-12 18v-54L0-56l12 20v54z', c.steel.base) + flat('M0-52l10 17v52H0z', c.steel.shade) + line('M-6-33V2', '#fff', 3)
                  + solid(box(-24, 15, 48, 13, 6), c.gold, light=[0, -4]), 45),
  clock: pen.cord('M0-32v-6M-7-39H7M25-23l4-4', c.gold.base, 5) + solid(disc(0, 7, 36), c.blue) + inked(disc(0, 7, 26), c.cream.base, 3)
         + line('M0-13v2M20 7h-2M0 27v-2M-20 7h2', c.cream.shade, 3) + line('M0-6V7l10 7', width=4.5),
  target: solid(disc(-3, 4, 38), c.red) + inked(disc(-3, 4, 25), c.cream.base, 3) + inked(disc(-3, 4, 12), c.red.base, 3)
          + pen.cord('M-2 3l30-30', c.wood.light, 3) + inked('M22-21l1-14 10-9 1 11 11 1-9 10z', c.leaf.base, 3.5),
  blast: solid('M0-43l10 20 22-13-5 24 17 8-18 11 11 26-26-9-9 20-10-21-26 12 9-25-19-11 21-6-6-24 19 12z', c.orange) + flat(pen.burst(7, 22, 12), c.gold.light)
         + line('M0-11v12M0 10v.1', c.red.shade, 6),
  feather: solid('M-24 26C-34-10 0-38 38-40q2 18-8 32l-13 2 7 8Q16 12 6 17l-12-1 4 7q-10 4-22 3z', c.ice) + line('M-36 40Q-14 2 20-22', width=3.5)
           + line('M-42-6h8M-36-20h14M-24-34h16', c.ice.shade),
  question: pen.cord('M-14-16c0-20 30-20 29-1C14-6 0-7 0 7M0 27v.1', c.gold.light, 11),
  packet(tone, picture):
    solid('M-32-42l8 4 8-4 8 4 8-4 8 4 8-4 8 4 8-4v78q0 6-6 6h-52q-6 0-6-6z', tone, line('M-26-29h52', tone.light, 2.5) + line('M-16 33h32', tone.light), [-4, -3])
    + inked(disc(0, 1, 24), c.cream.base, 3) + picture,
  pot: solid('M-23-6l6 42q17 5 34 0l6-42z', c.clay, flat(pen.rect(-30, 0, 60, 7), c.clay.shade), [-7, 0]) + solid(box(-29, -14, 58, 16, 5), c.clay, line('M-21-8h12', c.clay.light, 3), [0, -3]),
  trowel: pen.cord('M0 4v14', c.steel.shade, 4) + solid(box(-7, 16, 14, 32, 7), c.berry, light=[-4, 0])
          + solid('M-17 4C-21-18-10-36 0-48 10-36 21-18 17 4 6 9-6 9-17 4z', c.steel, line('M0 4v-26', c.steel.shade, 3), [-7, 0]),
  fork: pen.cord('M-14-42v28q0 14 14 14t14-14v-28M0-45v62', c.steel.base, 4) + solid(box(-7, 16, 14, 32, 7), c.leaf, light=[-4, 0]),
  hat: solid(pen.oval(0, 14, 45, 19), c.straw, line('M-36 14l6 1M-24 24l5-3M0 28v-4M24 24l-5-3M36 14l-6 1', c.straw.shade, 2.5))
       + solid('M-25 10c-3-52 53-52 50 0-12 10-38 10-50 0z', c.straw, flat('M-28-4q28 14 56 0v30h-56z', c.berry.base) + line('M-14-12q2-7 9-9', c.straw.light), [-6, 0])
       + at(17, 5, inked(pen.scallop(6, 7, 3.6), '#fff', 2.5) + flat(disc(0, 0, 3.5), c.gold.base)),
}
