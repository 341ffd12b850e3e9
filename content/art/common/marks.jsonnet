// The wordless signs that pop up over a unit in battle.
local pen = import 'art/pen.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at, line = pen.line, solid = pen.solid;

local chevron = 'M-13-17H0L14 0 0 17H-13L0 0z';

{
  // A shot that swerves round its mark.
  mark_dodge: pen.centred(84, 64, pen.cord('M-34 16H-26C-18 16-22-20 0-20S16 4 21 10', c.white, 7)
                                  + at(26, 15, pen.inked('M-9-12 12 0-9 12z', c.white), 45) + solid(pen.disc(-2, 12, 10), c.blue)),
  mark_combo: pen.icon(solid(pen.burst(10, 45, 33), c.red)
                       + at(-11, 0, pen.inked(chevron, c.gold.base, 3.5)) + at(13, 0, pen.inked(chevron, c.gold.light, 3.5))),
  // Sights in a bubble that points at the plant to tap.
  mark_ready: pen.centred(64, 76, solid('M-11 20A28 28 0 1 1 11 20L0 35z', c.gold, line('M-21-12q3-11 13-15', c.gold.light, 3.5))
                                  + pen.inked(pen.disc(0, -6, 14), c.white, 3.5) + line('M0-25v9M0 4v9M-19-6h9M10-6h9', width=3.5)
                                  + pen.flat(pen.disc(0, -6, 5), c.red.base)),
}
