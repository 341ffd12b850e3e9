// The beanstalks of the talent screen, and the hoses of the synthesis screen.
local pen = import 'art/pen.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at;

local leaf = pen.solid('M0 0C10-26 46-30 72-12 54 16 18 22 0 0z', c.leaf, pen.line('M4-1Q34-10 58-10', c.leaf.shade, 3));
local tendril = pen.line('M0 0C20 2 40-2 42-14 43-26 26-27 26-17', c.pine.shade, 5);

local stalk =
  at(4, 166, leaf, -24, 1.2) + pen.mirrored(at(0, 148, leaf, -30, 1.05))
  + pen.mirrored(at(0, 26, leaf, -4, 0.72)) + at(0, -80, leaf, -4, 0.72) + pen.mirrored(at(0, -186, leaf, -14, 0.85))
  + at(4, 34, tendril) + pen.mirrored(at(4, -72, tendril)) + at(2, -184, leaf, -12, 0.85)
  + pen.cord('M0 226C14 170-12 130 0 76S-10 20 0-30 10-90 0-136-8-190 0-226', c.leaf.shade, 14)
  + pen.line('M-2 226C12 170-14 130-2 76S-12 20-2-30 8-90-2-136-10-190-2-226', c.leaf.base, 5);

local pot =
  pen.flat(pen.oval(0, 58, 76, 9), c.ink, 0.3)
  + pen.solid('M-70-30H70L56 50Q54 60 44 60H-44Q-54 60-56 50z', c.clay, light=[-10, 6])
  + pen.solid(pen.box(-84, -62, 168, 38, 12), c.clay, pen.line('M-68-50h30', c.clay.light, 5));

// Its heart holds two arrows that point up.
local flower =
  pen.around(10, pen.solid('M0-22C-22-32-14-52 0-57 14-52 22-32 0-22z', c.gold, width=3.5))
  + pen.solid(pen.disc(0, 0, 31), c.berry) + pen.cord('M-12-2 0-13 12-2', c.white, 5) + pen.cord('M-12 14 0 3 12 14', c.white, 5);

local hose(d) = pen.cord(d, c.leaf.base, 14) + pen.line(d, c.leaf.light, 3, 0.7);
local collar(x) = pen.solid(pen.box(x - 17, 38, 34, 20, 5), c.gold);

{
  talent_stalk: pen.centred(200, 480, stalk),
  talent_pot: pen.centred(180, 136, pot),
  talent_flower: pen.icon(flower, 120),
  talent_bud: pen.icon(pen.greyed(flower), 120),
  synthesis_hoses: pen.centred(
    400,
    120,
    hose('M-170 46C-170-20-40 30-40-46') + hose('M170 46C170-20 40 30 40-46') + hose('M0 46V-46') + collar(-170) + collar(0) + collar(170),
  ),
}
