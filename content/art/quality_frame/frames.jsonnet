// Everything that shows a quality by its colour: item cells, step badges, plant cards and showcases.
local pen = import 'art/pen.libsonnet';
local things = import 'art/things.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at, box = pen.box, disc = pen.disc, flat = pen.flat, line = pen.line, solid = pen.solid;

local qualities = [
  { rim: { base: '#e6d2b5', shade: '#b99c7c', light: '#fff' }, ground: '#f3e3cb', glow: '#fffaf0' },
  { rim: c.leaf, ground: '#b4e28e', glow: '#e6f8cf' },
  { rim: c.blue, ground: '#96d8f2', glow: '#dcf6fc' },
  { rim: c.violet, ground: '#d5aef2', glow: '#f5e6fd' },
  { rim: c.orange, ground: '#ffcb70', glow: '#fff2c2' },
];

// Cells 1 to 5 are asked for by quality. A reward cell asks by a piece's grade, which runs on to 15.
local qualityOfCell = [1, 2, 3, 4, 5, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5];

local sunburst(colour, radius) = pen.around(10, flat('M0 0L' + pen.polar(radius, -8) + pen.polar(radius, 8) + 'z', colour, 0.55));

// Plain qualities have a disc of light behind the picture; rare ones shine.
local ground(level, d, x, y, radius) =
  local q = qualities[level - 1];
  flat(d, q.ground) + pen.within(d, at(x, y, (if level >= 4 then sunburst(q.glow, radius * 3) else '')
                                             + flat(disc(0, 0, radius * 1.2), q.glow, 0.45) + flat(disc(0, 0, radius), q.glow)));

local cell(level) =
  local q = qualities[level - 1], face = box(-46, -46, 92, 88, 13);
  pen.icon(solid(box(-54, -54, 108, 108, 20), q.rim, light=[0, -6]) + ground(level, face, 0, -2, 32) + line(face, q.rim.shade, 2)
           + (if level >= 3 then pen.sparkle(-34, -34, 8) else '') + (if level == 5 then pen.sparkle(35, -24, 6) else ''), 112);

local badge(level) = pen.centred(52, 36, solid(box(-24, -16, 48, 32, 14), qualities[level - 1].rim, light=[0, -5], width=3.5));

local cardShape = box(2, 2, 116, 144, 16);
local cardBack(level) = pen.svg(120, 148, ground(level, cardShape, 60, 64, 38));
local cardFrame(level) =
  local rim = qualities[level - 1].rim;
  pen.sliced(120, 148, [36, 28, 28, 32], pen.within(cardShape, line(box(5, 5, 110, 133, 14), rim.base, 8) + line('M-2 124q4 19 22 19h80q18 0 22-19', rim.shade, 7))
                                         + line('M7 24v-5Q8 8 19 7h12', rim.light, 3) + line(cardShape));

// A wreath that a plant stands in front of, with a star for each step of quality.
local showcase(level) =
  local q = qualities[level - 1], face = disc(0, 0, 116);
  local laurel = pen.times(level + 2, function(i) at(0, 0, at(0, -128, things.leaf(if i % 2 == 0 then c.leaf else c.pine), -48, 0.8), 156 - i * 14));
  pen.icon(laurel + pen.mirrored(laurel) + solid(disc(0, 0, 130), q.rim, line('M-116-42A124 124 0 0 1-56-110', q.rim.light, 5))
           + ground(level, face, 0, 0, 78) + line(face, width=3)
           + pen.times(level, function(i) at(0, 0, at(0, -128, things.star, scale=0.5), (i - (level - 1) / 2) * 18)), 320);

{ ['zw_zb_zbk' + n + '_1']: cell(qualityOfCell[n - 1]) for n in std.range(1, 15) }
+ { ['zw_zb_zbk' + level + '_2']: badge(level) for level in std.range(1, 5) }
+ { ['zw_zd_kp' + level + '_1']: cardFrame(level) for level in std.range(1, 5) }
+ { ['zw_zd_kp' + level + '_2']: cardBack(level) for level in std.range(1, 5) }
+ { ['zw_ty_pz' + level]: showcase(level) for level in std.range(1, 5) }
+ {
  zw_zb_zbk: pen.icon(solid(box(-54, -54, 108, 108, 20), { base: c.wood.shade, shade: '#5e3c2e' }, light=[0, 8])
                      + '<path d="' + box(-42, -39, 84, 81, 12) + '" fill="none" stroke="' + c.wood.base + '" stroke-width="3" stroke-dasharray="7 9"/>', 112),
}
