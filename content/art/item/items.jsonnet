// Currencies, seed packets and mystery packs.
local pen = import 'art/pen.libsonnet';
local things = import 'art/things.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at, box = pen.box, disc = pen.disc, flat = pen.flat, line = pen.line, solid = pen.solid, inked = pen.inked, cord = pen.cord;

local tone(base, shade) = { base: base, shade: shade };
local face(y) = flat(pen.oval(-8, y, 3.4, 4.4) + pen.oval(8, y, 3.4, 4.4), c.ink) + at(0, y, line('M-13-8l8 3M13-8l-8 3M-3 9q3-2 6 0', width=3));
local tops(y, colour=c.leaf) = at(0, y, at(0, 0, things.leaf(c.pine), -42, 0.66) + at(0, 0, things.leaf(c.pine), 42, 0.66) + at(0, 0, things.leaf(colour), 0, 0.72));
local root = 'M0-20c18 0 28 11 28 25C28 20 10 28 0 38-10 28-28 20-28 5c0-14 10-25 28-25z';
local paleTip(y) = flat('M-30 ' + y + 'q15 7 30 2t30-2v44h-60z', c.cream.base);
local scales(y, xs) = pen.join([at(x, y, inked('M-11 8Q-12-6 0-13 12-6 11 8', c.leaf.base, 3)) for x in xs]);

// The packet's colour, then the vegetable on it.
local seeds = {
  radish: [c.leaf, tops(-16) + solid(root, c.berry, paleTip(19)) + face(1)],
  potato: [c.blue, solid('M-8-30c22-6 34 8 35 24 8 20-2 38-24 38-24 2-36-12-31-32-2-16 6-26 20-30z', tone('#d9a066', '#b0763f'), line('M-18 16h3M14-18l3 2M16 20l2-2', c.wood.shade, 3)) + face(-2)],
  leek: [c.violet, solid('M-14-8l-16-30 14-5L0-18l14-27 15 6-15 31z', c.pine) + solid('M-16-16l8-30H6l10 30v38q0 14-16 14t-16-14z', c.cream, flat(pen.rect(-20, -50, 40, 40), c.leaf.base), [-4, 0])
                   + inked(box(-19, 17, 38, 9, 4), c.blue.base, 3) + face(2)],
  turnip: [c.gold, cord('M0-20q-2-14 12-16', c.leaf.base, 3) + at(17, -37, inked(pen.burst(6, 11, 5), c.orange.base, 2.5)) + solid(root, c.violet, paleTip(-6)) + face(7)],
  artichoke: [c.berry, solid('M0-38C20-28 31-12 31 6 31 24 16 33 0 33S-31 24-31 6c0-18 11-34 31-44z', c.pine, scales(-20, [-10, 10]) + scales(-7, [-21, 21, 0]) + inked('M-34 0q34-10 68 0v40h-68z', c.leaf.base, 3)) + face(13)],
  fennel: [c.orange, cord('M-10-4l-12-26M0-6v-32M10-4l12-26M-18-22l-12-1M18-22l12-1M0-27l-8-9M0-27l8-9', c.leaf.base, 3)
                     + solid('M-14-10Q0-2 14-10c6 10 16 14 16 25 0 24-60 24-60 0 0-11 10-15 16-25z', tone('#eef7d0', '#b9d890')) + face(13)],
  beetroot: [c.straw, tops(-16, c.berry) + solid(root, tone('#c23a68', '#8a2650')) + solid('M-26-8c0-22 48-22 50-4l10 4q-30 4-60 0z', c.stone, width=3) + face(8)],
  aubergine: [c.leaf, solid('M2-30c16 0 14 20 22 34 8 18-4 32-24 32S-30 20-23 4c7-14 7-34 25-34z', tone('#9263cc', '#69409e'), line('M-19 14q0-6 2-10', c.violet.light, 3))
                      + cord('M3-30l4-10', c.pine.base, 3) + inked('M-16-14q2-18 18-18t17 18L9-19 2-10l-7-9z', c.leaf.base, 3) + face(10)],
  onion: [c.pine, cord('M0-26l-7-14M0-26l7-12', c.leaf.base, 3) + solid('M0-32C6-16 31-14 31 9c0 32-62 32-62 0 0-23 25-25 31-41z', c.gold, line('M-8-16q-22 18-10 44M8-16q22 18 10 44', c.gold.shade, 2))
                  + face(6) + inked('M17 10q9 12 1 13t-1-13z', c.ice.base, 2)],
  parsnip: [c.plum, tops(-20) + solid('M0-26c16 0 23 7 21 18C17 12 8 30 0 42-8 30-17 12-21-8c-2-11 5-18 21-18z', tone('#fbe9b8', '#dcbb7c'), line('M-14 15l26-4M-10 24l18-3', c.clay.base, 3.5)) + face(-6)],
};

local pip(x, y, turn, colour) = at(x, y, inked('M0-9C8 0 7 8 0 8S-8 0 0-9z', colour, 2.5), turn);

{ ['seeds_' + key]: pen.icon(at(0, 0, things.packet(seeds[key][0], '') + at(0, 3, seeds[key][1], scale=0.76), -6)) for key in std.objectFields(seeds) } + {
  gold: pen.icon(things.coin),
  diamond: pen.icon(things.diamond),
  seed_mix: pen.icon(
    pip(-20, -24, -30, c.berry.base) + pip(17, -25, 30, c.leaf.base) + pip(-7, -27, -8, c.gold.base) + pip(6, -23, 12, c.violet.base)
    + pip(3, -39, 60, c.blue.base) + pip(33, -35, 50, c.gold.base) + pip(-33, -37, -50, c.leaf.base)
    + solid('M-36-22l12 5 12-4 12 5 12-5 12 4 12-5C30 4 18 24 5 36l7 8h-24l7-8C-18 24-30 4-36-22z', { base: c.wood.light, shade: c.wood.base }, light=[-7, 0])
    + at(-1, 6, things.question, scale=0.56)
  ),
  tool_box: pen.icon(
    cord('M-32 10c-4-66 68-66 64 0', c.wood.light, 5) + at(-15, -6, things.fork, -20, 0.68) + at(15, -6, things.trowel, 20, 0.68)
    + solid('M-43 4h86l-8 30q-2 7-9 7h-52q-7 0-9-7z', c.wood, line('M-42 17h84M-38 29h76', c.wood.shade, 2.5)) + at(0, 22, things.star, scale=0.34)
  ),
}
