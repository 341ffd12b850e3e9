// The nine-sliced surfaces that screens are built from, and the lights that go behind prizes.
local pen = import 'art/pen.libsonnet';
local c = import 'kit/palette.libsonnet';
local box = pen.box, flat = pen.flat, line = pen.line, solid = pen.solid, inked = pen.inked;

local dropShadow(width, height, r) = flat(box(2, 10, width - 4, height - 10, r), c.ink, 0.25);

local button(tone) = pen.sliced(96, 72, [40, 26, 26, 32], solid(
  box(2, 2, 92, 68, 20),
  tone,
  flat(box(8, 7, 80, 17, 12), tone.light, 0.35) + line('M12 20q2-8 11-9h9', '#fff', 4, 0.75),
  [0, -10],
));

local panel(tone) = pen.sliced(128, 128, [48, 40, 40, 44], dropShadow(128, 128, 28) + solid(
  box(2, 2, 124, 118, 26), tone, line('M12 28q1-14 16-16h12', tone.light, 4, 0.8), [0, -9]
));

local nail(x, y) = inked(pen.disc(x, y, 4.5), c.gold.base, 2.5);
local framed(face) = pen.sliced(
  160,
  160,
  [56, 56, 56, 64],
  dropShadow(160, 160, 34)
  + solid(box(2, 2, 156, 150, 32), c.wood, line('M9 44V34Q10 10 34 9h14', c.wood.light, 3), [0, -7])
  + solid(box(17, 17, 126, 115, 19), face, '', [0, 6], 3)
  + nail(18, 18) + nail(142, 18) + nail(18, 131) + nail(142, 131)
);

local well(base, shade) = pen.sliced(64, 64, [22, 24, 22, 22], pen.shaded(box(0, 0, 64, 64, 18), { base: base, shade: shade }, '', [0, 5]));
local card(tone) = pen.sliced(80, 80, [32, 24, 24, 28], solid(box(2, 2, 76, 76, 16), tone, line('M10 19q1-8 9-9h7', tone.light, 3.5), [0, -8]));
local pill(tone) = pen.sliced(64, 48, [24, 23, 24, 23], solid(box(2, 2, 60, 44, 22), tone, '', [0, -6]));
local fill(tone) = pen.sliced(48, 24, [12, 11, 12, 11], pen.shaded(box(0, 0, 48, 24, 12), tone, line('M10 6h28', tone.light, 3.5), [0, -5]));

local ribbon(tone) =
  local tail = solid('M-78-20h-58l16 31-16 31h66z', { base: tone.shade, shade: tone.shade }) + inked('M-100 26l30 16V26z', c.plum.shade);
  local leaves = pen.at(-97, -28, solid('M0 0q-22 4-30-13 20-8 30 13z', c.leaf, '', [0, -4], 3));
  pen.sliced(280, 92, [84, 0, 84, 0], pen.at(140, 46, tail + leaves + pen.mirrored(tail + leaves) + solid(
    box(-102, -42, 204, 70, 12), tone, line('M-90-33H90', tone.light, 3, 0.7), [0, -8]
  )));

local bracket = 'M8 36V26Q8 8 26 8h10';
local buttons = { green: c.leaf, gold: c.gold, cream: c.cream, berry: c.berry, blue: c.blue, grey: c.stone };
local colours = { green: c.leaf, gold: c.gold, berry: c.berry, blue: c.blue };

{ ['button_' + name]: button(buttons[name]) for name in std.objectFields(buttons) }
+ { ['ribbon_' + name]: ribbon(colours[name]) for name in std.objectFields(colours) }
+ { ['bar_' + name]: fill(colours[name]) for name in std.objectFields(colours) }
+ { ['pill_' + name]: pill(colours[name]) for name in std.objectFields(colours) }
+ {
  panel_cream: panel(c.cream),
  panel_wood: panel(c.wood),
  panel_plum: panel(c.plum),
  panel_framed: framed(c.cream),
  panel_framed_plum: framed(c.plum),
  well_cream: well('#f1dcbc', '#dcbd93'),
  well_wood: well('#7a5038', '#5e3c2e'),
  well_plum: well('#443257', '#33243d'),
  card_cream: card(c.cream),
  card_gold: card({ base: c.gold.light, shade: c.gold.base, light: '#fff' }),
  card_green: card({ base: '#cdeeaa', shade: '#93cf72', light: '#fff' }),
  card_plum: card(c.plum),
  pill_plum: pill(c.plum),
  pill_cream: pill(c.cream),
  bar_back: pen.sliced(64, 36, [18, 17, 18, 17], solid(box(2, 2, 60, 32, 16), c.plum, '', [0, 6])),

  // White, to be tinted.
  rounded: pen.sliced(48, 48, [18, 18, 18, 18], flat(box(0, 0, 48, 48, 16), '#fff')),
  circle: pen.icon(flat(pen.disc(0, 0, 47), '#fff')),
  glow: pen.centred(256, 256, pen.halo(pen.disc(0, 0, 128), [[0, '#fff'], [0.45, '#fff', 0.5], [0.8, '#fff', 0.1], [1, '#fff', 0]]), pen.soft),
  rays: pen.centred(512, 512, pen.halo(
    pen.times(12, function(i) 'M0 0L' + pen.polar(256, i * 30 - 8) + pen.polar(256, i * 30 + 8) + 'z'),
    [[0, '#fff'], [0.5, '#fff', 0.55], [1, '#fff', 0]],
  ), pen.soft),
  sparkle: pen.icon(pen.sparkle(0, 0, 23), 48),

  shadow: pen.centred(128, 32, flat(pen.oval(0, 0, 63, 15), c.ink, 0.25)),
  medallion: pen.icon(solid(pen.disc(0, 0, 61), c.wood) + solid(pen.disc(0, -1, 50), c.cream, '', [0, 6], 3), 128),
  bubble: pen.sliced(96, 96, [34, 34, 34, 38], dropShadow(96, 96, 28) + solid(box(2, 2, 92, 86, 26), c.cream, '', [0, -6])),
  // Centred on the bubble's bottom edge, it joins the outline.
  bubble_tail: pen.svg(48, 40, flat('M6 0v12q10 8 16 25 8-17 20-25V0z', c.cream.base) + line('M2 12h4q10 8 16 25 8-17 20-25h4')),
  select: pen.sliced(96, 96, [44, 44, 44, 44], line(box(8, 8, 80, 80, 18), c.gold.light, 5) + pen.at(48, 48, pen.around(4, pen.at(-48, -48, pen.cord(bracket, c.gold.base, 7))))),
  red_dot: pen.icon(solid(pen.disc(0, 0, 15), c.red, line('M0-8v8M0 7v.1', '#fff', 4.5), [-1, -3], 3.5), 36),
  pedestal: pen.centred(
    280,
    110,
    flat(pen.oval(0, 26, 138, 28), c.ink, 0.22)
    + solid('M-116-20v36c0 42 232 42 232 0v-36z', c.wood, line('M-84 14v20M-44 20v16M8 22v20M56 20v14M92 10v18', c.wood.shade, 3), [-14, -5])
    + solid(pen.oval(0, -20, 116, 31), c.straw, line(pen.oval(0, -21, 84, 20) + pen.oval(0, -21, 50, 11) + pen.oval(0, -21, 18, 4), c.straw.shade, 2.5))
    + pen.at(-112, 32, solid('M0 0q-22-4-22-26Q-2-22 0 0q0-26 20-30Q24-6 0 0z', c.leaf, width=3))
  ),
}
