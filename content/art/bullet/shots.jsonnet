// What the plants and the hero fire. A shot points right and is drawn at its size in battle.
local pen = import 'art/pen.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at, disc = pen.disc, oval = pen.oval, box = pen.box, flat = pen.flat, line = pen.line;
local sprite = pen.centred;

// Shots are small, so their outline is finer than a figure's.
local solid(d, tone, marks='') = pen.solid(d, tone, marks, [-1.5, -3.5], 3);
local inked(d, colour) = pen.inked(d, colour, 3);
local glint(d, colour=c.white) = line(d, colour, 2.5);

local yellow = '#ffe65a';
local chestnut = { base: '#b3562e', shade: '#7c3524' };
local seed(tone) = solid('M11 0C7-8-11-10-11 0S7 8 11 0z', tone, glint('M-6-2q3-2 7-1', tone.light));
local conker = solid(disc(0, 0, 16), chestnut, flat(oval(8, 9, 10, 8), c.straw.base) + glint('M-10-3q1-6 7-7'));

// A beam is stretched to any length, so it is made of strokes that run along it.
local beam(body) = pen.svg(400, 44, body, origin=[0, 22]);
local lightning(d, forks) =
  line(d, yellow, 20, 0.3) + line(forks, c.orange.shade, 6) + line(d, c.orange.shade, 12)
  + line(forks, yellow, 3) + line(d, yellow, 8) + line(d, c.white, 3.5);
local ribbon(d, tone) = line(d, tone.shade, 11) + line(d, tone.base, 7) + line(d, c.white, 2, 0.8);

{
  seed: sprite(26, 18, seed(c.gold)),
  drip: sprite(32, 22, solid('M-14 0C-6-2-2-9 5-9a9 9 0 0 1 0 18C-2 9-6 2-14 0z', c.ice, glint('M4-4q4 0 5 3'))),
  ember: sprite(40, 24, inked('M8-10C0-11-6-9-14-9l5 5-9 4 9 3-4 6C-5 9 0 11 8 10a10 10 0 0 0 0-20z', '#ff7a35')
                        + flat('M8-6-8 0 8 6a6 6 0 0 0 0-12z', yellow) + flat(disc(9, 0, 3.5), c.white)),
  icicle: sprite(48, 18, solid('M22 0-14-7-22-4-18 0-22 4-14 7z', c.ice, glint('M-13-3L4-1'))),
  cork: sprite(34, 26, solid('M-13-8L10-11q5 0 5 11t-5 11L-13 8q-4-8 0-16z',
                             { base: '#e8b97e', shade: c.wood.base },
                             flat(disc(-7, -2, 1.5) + disc(0, 4, 1.5) + disc(2, -5, 1.2), c.wood.shade) + line('M9-10q-4 10 0 20', c.wood.shade, 2))),
  needle: sprite(36, 8, pen.inked('M17 0-12-3-17 0-12 3z', '#e4ffb0', 2)),
  dart: sprite(56, 18, inked('M-26-7h10l7 7-7 7h-10l5-7z', yellow) + solid('M26 0 12-7V-4H-14V4H12V7z', c.orange)
                       + line('M-10 6l6-12 3 12 6-12', c.white, 2.5)),
  acorn: sprite(32, 32, line('M-10 0l-4-2') + solid('M-3-10C8-12 12-5 14.5 0 12 5 8 12-3 10z', c.orange, glint('M3-6l4 1'))
                        + solid('M0-13C-15-14-15 14 0 13q-3-13 0-26z', c.wood, line('M-9-5l6 5M-9 2l6 5', c.wood.shade, 1.5))),
  clod: sprite(40, 40, solid('M-15-7q0-9 10-8 7-6 13 1 10 1 8 10 5 8-3 13-2 10-12 7-9 4-12-4-10-5-4-19z',
                             c.wood,
                             flat('M-2-20q-5 14 5 14 1 10 16 6v-20z' + disc(-7, 6, 3), c.berry.shade) + glint('M-11-6q0-4 4-5', c.wood.light))),
  conker: sprite(36, 36, conker),
  burr: sprite(64, 64, inked(pen.burst(11, 30, 18), c.leaf.light) + solid(disc(0, 0, 21), c.leaf)
                       + solid('M-17 12Q-14-14 17-12 14 14-17 12z', chestnut, glint('M-6-1q4-5 10-6'))),
  slush: sprite(40, 40, solid(pen.scallop(8, 15, 7.5), { base: '#ffd9e8', shade: '#f096bd' }, flat(disc(6, 4, 2) + disc(-4, 8, 1.5), c.ice.shade))
                        + pen.sparkle(-5, -5, 7)),
  broth: sprite(44, 44, inked('M6-14Q-4-20-15-19l5 8-10 1 7 8-7 8 10 1-3 10Q-2 19 6 14z', c.orange.base) + flat('M4-12-9-14l4 7-8 1 6 5-5 5 8 1-2 7 10-1z', yellow)
                        + solid(disc(7, 0, 13), c.red, glint('M7-8q5 0 7 4') + flat(disc(3, 3, 2.5), c.red.light))),
  tuber: sprite(40, 40, pen.inked('M0-6Q-12-9-10-18-1-18 1-11 4-19 13-16 11-7 0-6z', c.violet.base, 2.5)
                        + solid('M-17 5C-17-9 15-13 17 3S-17 24-17 5z', { base: '#e2b277', shade: c.wood.base })
                        + flat(disc(-3, 3, 2) + disc(7, 2, 2), c.ink) + line('M0 8q2 2 5-.5', width=1.5)),
  pickle: sprite(34, 34, solid('M0-15Q3-11 8-9C22 0 13 15 0 15S-22 0-8-9Q-3-11 0-15z',
                               { base: '#f1f0b4', shade: '#b9c45e' },
                               line('M-2-9Q-11 3-3 14M2-9Q11 3 3 14', '#9aa843', 2))),
  // It leaves the hand pointing up, and tips over as it flies.
  spear: sprite(96, 56, at(0, 0, solid('M-46-5H22V5H-46z', c.leaf, flat(pen.rect(-48, -6, 12, 12), c.cream.base) + line('M-22-4l6 3-6 2M0 4l6-3-6-2', c.pine.shade, 2))
                                 + solid('M46 0C34-10 18-11 16 0 18 11 34 10 46 0z', c.violet, line('M23-7l7 7-7 7M33-5l5 5-5 5', c.plum.base, 2)), -25)),
  jar: sprite(44, 48, solid(box(-17, -14, 34, 36, 9), c.red, flat(oval(1, 7, 10, 8), c.orange.base) + flat(oval(1, 8, 5, 4), yellow) + glint('M-12 0v10'))
                      + pen.solid('M-14-22h28l6 14-10-2-10 3-10-3-10 2z', c.cream, line('M-9-24l-3 18M0-24v18M9-24l3 18M-20-16h40', c.red.base, 4, 0.6), [0, 0], 3)),
  pot: sprite(48, 48, at(2, -12, pen.inked(pen.scallop(7, 8, 3.6), c.white, 2.5) + flat(disc(0, 0, 4), c.gold.base))
                      + solid('M-15 4h30l-4 18h-22z', c.clay) + solid(box(-19, -3, 38, 10, 3), c.clay, glint('M-14 1h8', c.clay.light))),
  puff: sprite(110, 90, line('M-50-16h26M-44 4h20M-52 22h30', c.white, 5, 0.75)
                        + pen.faint(0.88, at(12, 0, pen.shaded(pen.scallop(7, 33, 16), { base: c.white, shade: '#cfe3f2' }, light=[2, -7])
                                                    + line('M-24 10H6C26 10 24-16 8-15-2-14-2-2 7-3', '#9dbfe0')))),
  shout: sprite(90, 120, pen.join([
    inked(d, c.gold.base) + glint(shine, c.gold.light)
    for arc in [[-38, 22], [-20, 39], [0, 56]]
    for d in ['M' + pen.pair(arc[0], -arc[1]) + 'q' + pen.pair(arc[1] * 1.5, arc[1]) + pen.pair(0, 2 * arc[1])
              + 'q' + pen.pair(arc[1] * 1.5 - 30, -arc[1]) + pen.pair(0, -2 * arc[1]) + 'z']
    for shine in ['M' + pen.pair(arc[0] + arc[1] * 0.75 - 8, -6) + 'q2 6 0 12']
  ])),
  rocket: sprite(56, 130, inked('M-12 28Q-17 46-8 54l3-6 5 15 5-15 3 6Q17 46 12 28z', '#ff7a35') + flat('M-7 30Q-7 42 0 51 7 42 7 30z', yellow)
                          + solid('M-12 2Q-28 14-26 38L-10 28H10L26 38Q28 14 12 2z', c.red)
                          + pen.solid('M0-63C10-44 19-4 17 20Q16 33 0 33T-17 20C-19-4-10-44 0-63z',
                                      c.cream,
                                      flat(pen.rect(-20, -66, 40, 28), c.red.base) + line('M-12-38h24', width=3) + line('M-15-20h11M6-8h11M-18 6h12M4 19h13', c.wood.base, 2.5),
                                      [-5, 0],
                                      3.5)),
  beam_spark: beam(lightning('M10 0l32-9 16 17 44-19 14 20 46-14 18 16 40-22 18 18 48-15 14 18 44-19 14 13 32-4', 'M116 9l26 9M220-11l30-7M300 10l28 8')),
  beam_frost: beam(line('M16 0H384', c.ice.base, 30, 0.3) + ribbon('M8 0q32 30 64 0t64 0 64 0 64 0 64 0 64 0', c.violet)
                   + ribbon('M8 0q48-30 96 0t96 0 96 0 96 0', { base: '#8ff5cf', shade: '#2fa596' })),
  // It stands on its left end, and thins away into the sky.
  bolt: sprite(333, 54, line('M-154 0l56-13 6 24 66-24 8 26 68-22 10 18 94-9', yellow, 24, 0.3)
                        + '<path d="M-164 0l72-21 5 22 68-22 6 24 69-20 8 18 100-3-106 17-8-17-70 24-6-24-68 23-5-24z" fill="' + yellow
                        + '" stroke="' + c.orange.shade + '" stroke-width="3"/>' + line('M-140-3l44-9 5 23 68-23 7 26 69-24 8 17 50-5', c.white, 4)),
}
