// The pictures on the home screen's buttons, the tutorial's glove and the window's icon.
local pen = import 'art/pen.libsonnet';
local things = import 'art/things.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at, disc = pen.disc, flat = pen.flat, line = pen.line, solid = pen.solid, inked = pen.inked, box = pen.box, cord = pen.cord;

local eye(x, y) = inked(pen.oval(x, y, 8, 9.5), '#fff', 3) + flat(disc(x + 2, y + 1, 4.5), c.ink) + flat(disc(x + 3.5, y - 1, 1.5), '#fff');
local radish =
  at(-4, -26, things.leaf(c.pine), -48) + at(4, -26, things.leaf(c.pine), 48) + at(0, -24, things.leaf(), 0, 1.1)
  + solid('M0-30c22 0 36 14 36 32C36 22 16 34 0 42-16 34-36 22-36 2c0-18 14-32 36-32z',
          c.berry,
          flat('M-30 24q8 6 15 2 8 7 15 1 8 6 15-1 8 4 15-2v24h-60z', c.cream.base) + line('M-27-8q3-11 13-15', c.berry.light))
  + eye(-10, -1) + eye(12, -1) + line('M-20-15l16 6M22-15L6-9') + line('M-5 17q6-4 13 0', width=3);
local drop(x, y) = at(x, y, inked('M0-8C8 2 6 7 0 7S-8 2 0-8z', c.ice.base, 2.5));

local features = {
  plants: at(-6, -2, radish, scale=0.85) + at(-6, 33, things.pot, scale=0.72)
          + at(39, 24, solid('M-9 28V2h-12L0-26 21 2H9v26z', c.leaf, light=[-4, 0])),
  draws: at(-27, -18, things.packet(c.blue, at(0, 18, things.sprout, scale=0.55)), -20, 0.72)
         + at(27, -18, things.packet(c.berry, at(0, 0, things.star, scale=0.45)), 20, 0.72)
         + at(0, 12, things.packet(c.gold, at(0, 0, things.question, scale=0.55)), 0, 1.05)
         + at(50, 34, inked(pen.burst(4, 12, 4.5), '#fff', 2.5)) + at(-49, 42, inked(pen.burst(4, 9, 3.5), '#fff', 2.5)),
  equipment: at(-20, -14, things.fork, -26, 0.95) + at(22, -14, things.trowel, 26, 0.95) + at(0, 18, things.hat, -6, 1.25),
  talents: cord('M26-10c36-14 36 44 4 44', c.blue.shade, 6) + cord('M-4-16c-2-42 40-36 32 0', c.blue.shade, 5)
           + solid('M-14 40L-44-4l8-8 26 24z', c.blue) + at(-43, -12, solid('M-6 8l-8-16h28L6 8z', c.gold), -38)
           + solid('M-14-16q26-8 50 0l5 64q-30 12-60 0z', c.blue, line('M-18-6q28 8 58 0M-20 40q30 10 62 0', c.blue.shade, 3) + line('M-8 6l-2 22', c.blue.light), [-7, 0])
           + at(12, 21, things.star, scale=0.42) + drop(-54, -38) + drop(-38, -48) + drop(-52, 22),
  sign_in: at(0, 4, solid(box(-47, -44, 94, 94, 14), c.cream, flat(pen.rect(-50, -46, 100, 28), c.berry.base) + line('M-50-18H50', width=3), [0, -7])
                    + cord('M-24-52v16M24-52v16', c.steel.base, 5) + line('M-19-2H9L-8 32', c.berry.shade, 11), -5)
           + at(38, 38, solid(disc(0, 0, 21), c.leaf) + line('M-10 0l7 8 13-15', '#fff', 6)),
  pass: solid('M-26 6l-16 46 18-4 10 13L2 18z', c.blue) + solid('M26 6l16 46-18-4-10 13L-2 18z', c.blue)
        + at(0, -14, solid(pen.scallop(12, 42, 13), c.berry, pen.around(12, line('M0-32v-9', c.berry.shade, 2.5))) + inked(disc(0, 0, 31), c.cream.base, 3.5) + at(0, -1, things.star, scale=0.62)),
};

{ ['feature_' + name]: pen.icon(features[name], 128) for name in std.objectFields(features) } + {
  // The fingertip is at (26, 16) from the top left: pivot [0.2, 0.87].
  hand: pen.icon(at(-2,
                    2,
                    solid('M-25 2v-58c0-16 22-16 22 0v28c2-10 18-9 19 2 4-8 17-6 17 5 6-6 15-2 15 7V14q0 14-10 24h-52C-30 30-40 14-49 2c-7-12 8-21 17-9z',
                          { base: '#ffe08a', shade: '#e5ab45' },
                          flat(pen.oval(-14, -62, 14, 17), c.leaf.base) + line('M-3-28v16M16-26v16M33-21v13', width=3) + line('M-19-38v22', '#fff', 3.5, 0.7)
                          + line('M2 10v14M13 9v15M24 10v14', '#c98a35', 3),
                          [-5, -3])
                    + solid(box(-20, 34, 64, 20, 7), c.leaf, line('M-8 38v12M5 38v12M18 38v12M31 38v12', c.pine.base, 3), [0, -4]),
                    -24,
                    0.88), 128),
  app_icon: pen.icon(solid(box(-61, -61, 122, 122, 28),
                           { base: '#8fd2f0', shade: '#8fd2f0' },
                           flat(disc(-48, 36, 28) + disc(-8, 34, 26) + disc(44, 32, 30), c.pine.base) + flat(pen.rect(-64, 40, 128, 30), c.leaf.base))
                     + at(0, 14, radish, scale=1.02), 128),
}
