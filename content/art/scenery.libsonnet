// What the places are furnished with. Scenery has no outline, so that figures stand out against it.
// Each piece stands on the origin.
local pen = import 'art/pen.libsonnet';
local at = pen.at, box = pen.box, disc = pen.disc, oval = pen.oval, rect = pen.rect, flat = pen.flat, line = pen.line;
local times = pen.times, chance = pen.chance;

local tone(base, shade, light) = { base: base, shade: shade, light: light };
local timber = tone('#c4946a', '#9c6f50', '#dcb48a');
local green = tone('#62b26c', '#47955f', '#86ca7c');

local shadow(width) = flat(oval(width * 0.12, 0, width, width * 0.24), '#2a2050', 0.14);
local dots(points, r, colour) = flat(pen.join([disc(p[0], p[1], r) for p in points]), colour);
local flower(colour, heart='#f7cf5a') = flat(pen.scallop(5, 4.5, 3), colour) + flat(disc(0, 0, 2.6), heart);
local leaf(colour) = flat('M0 0C-18-12-15-34 0-48 15-34 18-12 0 0z', colour);
local foliage(d, t, marks) = pen.shaded(d, t, marks, [-7, -11]);

local window(x, y, glass) = flat(box(x - 17, y - 19, 34, 38, 6), '#fffaf0') + flat(box(x - 13, y - 15, 26, 30, 3), glass)
                            + line('M' + pen.pair(x, y - 15) + 'v30m-13-15h26', '#fffaf0', 3);

local bush(t=green, berries=null) =
  shadow(46) + foliage(disc(-26, -18, 22) + disc(0, -30, 29) + disc(27, -18, 21) + box(-40, -20, 80, 24, 12), t, line('M-15-42q6-9 16-8', t.light, 5))
  + (if berries == null then '' else dots([[-28, -20], [-6, -16], [10, -38], [26, -18]], 4.5, berries));

{
  tone: tone,
  timber: timber,
  green: green,
  dots: dots,
  flower: flower,
  leaf: leaf,
  bush: bush,

  // `count` of `pieces`, strewn over `area`: [left, top, width, height].
  strew(count, area, seed, pieces): times(count, function(i) at(
    area[0] + (i + chance(seed + i)) / count * area[2],
    area[1] + chance(seed + i * 3 + 0.5) * area[3],
    pieces[i % std.length(pieces)],
    scale=0.8 + chance(seed + i * 7) * 0.5,
  )),
  // The outline of a bumpy bank whose top wanders about `y`.
  bank(left, right, y, bottom, step, seed):
    local count = std.ceil((right - left) / step);
    'M' + pen.pair(left, bottom) + 'V' + y
    + times(count, function(i) 'A' + pen.pair(step * 0.64, step * 0.56) + '0 0 1 ' + pen.pair(left + (i + 1) * step, y + (chance(seed + i) - 0.5) * step * 0.4))
    + 'V' + bottom + 'z',

  cloud: flat('M-92 0a32 32 0 0 1 18-54 46 46 0 0 1 84-20 36 36 0 0 1 54 22A27 27 0 0 1 88 0z', '#fff') + flat('M-92 0q-8-6-10-14 40 10 70-2 50 12 128 4-2 8-8 12z', '#dceff6'),
  tuft(colour): line('M0 0v-13M-3 0l-7-10M3 0l7-10', colour, 3.5),
  pebble(colour): flat(oval(0, 0, 8, 5) + oval(12, 4, 4, 3), colour),
  toadstool: flat(box(-4, -12, 8, 13, 3), '#fbeedd') + flat('M-14-10c0-18 28-18 28 0z', '#e0625a') + dots([[-5, -16], [5, -15]], 2.2, '#fff'),
  tulip(colour): line('M0 0v-24M0-2q-9-4-10-14M0-2q9-4 10-14', green.shade, 3.5) + flat('M-8-38l4 4 4-6 4 6 4-4c3 20-19 20-16 0z', colour),
  sunflower: line('M0 0v-74', green.shade, 5) + at(0, -22, leaf(green.base), 58, 0.55) + at(0, -34, leaf(green.base), -58, 0.55)
             + at(0, -80, flat(pen.scallop(10, 16, 5), '#f9d04f') + flat(disc(0, 0, 10), '#96623f')),
  cabbage: flat(pen.scallop(6, 15, 9), '#4fa060') + flat(disc(0, -2, 12), '#a5dc8a') + line('M-7-8q10 2 8 16M2-3l6-5', '#74bd72', 2.5),
  carrot: at(0, 2, leaf('#58ad5e'), -30, 0.45) + at(0, 2, leaf('#58ad5e'), 30, 0.45) + at(0, 2, leaf('#7ccb6a'), 0, 0.55) + flat('M-8 9c0-12 16-12 16 0z', '#f7953f'),
  pumpkin: shadow(26) + line('M0-30q0-8 7-11', '#6f8a45', 5) + flat(oval(-11, -14, 15, 16) + oval(11, -14, 15, 16), '#dd7436') + flat(oval(0, -14, 12, 17), '#f59742'),

  tree(t=green, fruit=null):
    shadow(58) + flat('M-15 2q7-24 5-64h20q-2 40 5 64z', timber.shade)
    + foliage(disc(-38, -82, 35) + disc(38, -84, 35) + disc(-16, -126, 38) + disc(24, -120, 35) + disc(0, -78, 36), t, line('M-40-134q6-16 22-18M-60-90q2-10 10-14M4-102q8 8 18 2', t.light, 6))
    + (if fruit == null then '' else dots([[-42, -76], [-12, -96], [-20, -126], [20, -130], [42, -96], [14, -68]], 6.5, fruit)),
  fir(t, snow=null):
    local tier(y, s) = at(0, y, pen.shaded('M0-66Q20-24 50-4 0 16-50-4-20-24 0-66z', t, if snow == null then '' else flat('M-40-70h80v40l-20 6-10-8-10 10-11-10-10 8-19-6z', snow), [-12, -3]), scale=s);
    shadow(46) + flat(rect(-8, -26, 16, 27), timber.shade) + tier(-22, 1.05) + tier(-60, 0.85) + tier(-96, 0.66),
  bareTree(bark, snow):
    shadow(40) + line('M0 0v-70', bark, 16) + line('M0-60q-34-14-40-56M0-66q4-40-8-76M0-48q38-14 44-58M-30-86l-28-6M-2-112l22-22M34-74l26-2', bark, 8)
    + line('M-56-96l20 3M42-80h16M4-124l12-12', snow, 5),
  topiary(t): shadow(30) + flat('M-18-24h36l-5 26h-26z', '#d98a62') + line('M0-24v-50', timber.shade, 6) + foliage(disc(0, -58, 28), t, '') + foliage(disc(0, -102, 19), t, ''),

  fence(posts, t):
    line('M0-14h' + (posts - 1) * 26 + 'M0-34h' + (posts - 1) * 26, t.shade, 7)
    + flat(times(posts, function(i) 'M' + (i * 26 - 8) + ' 0v-44l8-10 8 10V0z'), t.base),
  bed(columns, rows, crop):
    local w = columns * 44 + 20, h = rows * 38 + 18;
    at(-w / 2, -h, flat(box(-7, -7, w + 14, h + 24, 12), timber.shade) + flat(box(-7, -7, w + 14, h + 14, 12), timber.light) + flat(box(0, 0, w, h, 8), '#96694c')
                   + times(rows, function(r) line('M16 ' + (r * 38 + 38) + 'H' + (w - 16), '#805841', 8) + times(columns, function(k) at(32 + k * 44, 28 + r * 38, crop)))),
  pond(bank, water):
    local shape = 'M-120-10c-10-50 60-62 110-52 60-16 140 0 132 50C116 34 50 42 0 34-50 46-112 36-120-10z';
    line(shape, bank, 16) + pen.shaded(shape, water, line('M-76-16h34M-56-2h40M44-30h36', water.light), [0, 9]),
  duck: flat(oval(0, 1, 26, 6), '#fff', 0.4) + flat('M-22-18q10 6 26 2l14 2c2 22-42 22-40-4z' + disc(12, -24, 10), '#fffaf0') + flat('M20-27l12 4-12 4z', '#f7953f') + flat(disc(14, -26, 1.8), '#4a3a52'),
  lily: flat('M0 0l14-5A16 9 0 1 0 15 3z', '#6dbf72') + at(-3, -4, flower('#ffc4d4')),

  cottage(roof, glass='#9fd6ea'):
    shadow(120) + flat(box(42, -196, 26, 60, 4), '#c9836a') + flat(box(38, -200, 34, 12, 4), '#a96a58')
    + flat(rect(-92, -100, 184, 102), '#fdf0d8') + flat(rect(-92, -100, 184, 22) + rect(-92, -10, 184, 12), '#e6cdaa')
    + pen.shaded('M-112-88q-6 0-3-8l28-70q4-10 16-10H71q12 0 16 10l28 70q3 8-3 8z', roof, line('M-70-156h40M10-150h50M-84-128h30M-24-126h46M54-122h30', roof.light), [0, -13])
    + flat('M-19 2v-46c0-26 38-26 38 0V2z', '#d9667a') + flat(disc(10, -24, 3), '#ffe9a0') + window(-56, -46, glass) + window(56, -46, glass),
  glasshouse:
    local shape = 'M-90 0v-76L0-136l90 60V0z';
    shadow(104) + flat(shape, '#c4ebe6') + at(-44, -12, bush(green, '#ef6a5e'), scale=0.8) + at(46, -12, bush(green, '#f9d04f'), scale=0.8) + flat(shape, '#e8fbff', 0.35)
    + line(shape + 'M-90-76H90M-56 0v-98M56 0v-98M-20 0v-122M20 0v-122', '#fffaf0', 6) + flat(rect(-93, -18, 70, 21) + rect(23, -18, 70, 21), '#d48f70'),
  windmill:
    shadow(66) + pen.shaded('M-50 2l18-130h64L50 2z', tone('#fdf0d8', '#e6cdaa', '#fff'), '', [-16, 0]) + flat('M-40-124c0-56 80-56 80 0z', '#b5645c') + flat('M-13 2v-28c0-18 26-18 26 0V2z', timber.shade)
    + at(0, -128, pen.around(4, flat(box(2, -98, 26, 74, 3), '#fffaf0') + line('M0 0v-100M0-80h27M0-61h27M0-42h27', timber.base, 3.5)) + flat(disc(0, 0, 8), timber.shade), 28),
  barn:
    shadow(116) + flat('M-90 2v-92l30-52L0-168l60 26 30 52V2z', '#cf6a58') + line('M-60 0v-130M60 0v-130M-30-90v-58M30-90v-58', '#b9584e', 3)
    + line('M-100-80l36-64L0-172l64 28 36 64', '#7d5a62', 16) + flat(rect(-40, -78, 80, 78), '#a94f4a') + line('M-40 0v-78h80V0zl80-78M-40-78L40 0', '#fdf0d8', 6)
    + flat(disc(0, -118, 17), '#fdf0d8') + flat(disc(0, -118, 11), '#7d5a62'),
  manor(wall, roof, glass):
    local tower(x) = at(x, 0, flat(rect(-32, -150, 64, 152), wall.base) + flat(rect(-32, -150, 64, 14), wall.shade) + pen.shaded('M-44-146L0-216l44 70z', roof, '', [-14, 0]) + window(0, -104, glass) + window(0, -44, glass));
    shadow(170) + flat(rect(-100, -112, 200, 114), wall.shade) + pen.shaded('M-110-108l20-50H90l20 50z', roof, '', [0, -10]) + flat('M-34 2v-130L0-162l34 34V2z', wall.base)
    + flat('M-20 2v-42c0-28 40-28 40 0V2z', '#6b4a5e') + flat(disc(0, -108, 14), glass) + window(-62, -56, glass) + window(62, -56, glass) + tower(-122) + tower(122),
  fountain:
    shadow(90) + flat('M-84-26v16c0 34 168 34 168 0v-16z', '#c5bfc9') + flat(oval(0, -26, 84, 26), '#ebe6e6') + flat(oval(0, -26, 70, 19), '#7fcdea')
    + flat('M-12-24l6-40q-30-4-34-20h80Q36-68 6-64l6 40z', '#ebe6e6') + line('M0-84v-38M0-104c-20-40-56 0-56 68M0-104c20-40 56 0 56 68', '#d9f5fd', 5),
  beehive: shadow(30) + line('M-18 0v-14M18 0v-14', timber.shade, 6) + flat('M-27-14c-4-68 58-68 54 0z', '#efc873') + line('M-25-28h50M-22-42h44M-14-55h28', '#d2a354', 3) + flat('M-7-14c0-14 14-14 14 0z', '#7d5540'),
  haystack: shadow(52) + pen.shaded('M-50 0C-52-50-22-70 0-88 22-70 52-50 50 0 20 10-20 10-50 0z', tone('#f7d878', '#dcae55', '#fff'), line('M-28-16l4-16M-4-10v-18M-12-46l4-14M18-30l-3-14', '#dcae55', 3.5), [-13, -3]),
  wheat: line('M0 0v-30M-4 0l-9-26M4 0l9-26', '#c99a45', 3) + flat(oval(0, -38, 4.5, 11) + oval(-15, -32, 4.5, 10) + oval(15, -32, 4.5, 10), '#fbe391'),
  snowman: shadow(34) + line('M-18-42l-24-16M18-42l24-18', '#6b5468', 4) + pen.shaded(disc(0, -24, 28) + disc(0, -64, 20), tone('#fff', '#d3d9f2', '#fff'), '', [-5, -4])
           + line('M-16-48q16 8 32 0l2 18', '#e0627e', 7) + dots([[-7, -68], [6, -68]], 2.5, '#4a3a52') + flat('M0-65l18 4-18 3z', '#f7953f') + flat('M-17-78l5-20h22l5 20z', '#d98a62'),
  lamp: pen.halo(disc(0, -88, 70), [[0, '#ffe9a0', 0.8], [1, '#ffe9a0', 0]]) + line('M0 0v-74M-8 0h16', '#554a78', 6) + flat('M-9-74l-4-26h26L9-74z', '#ffe9a0') + flat('M-18-99L0-114l18 15z', '#554a78'),
  pot(plant=''): plant + flat('M-24-40l7 40h34l7-40z', '#cf7f58') + flat('M10-40L7 0h10l7-40z', '#b5684a') + flat(box(-29, -50, 58, 15, 4), '#e39a70'),
  fronds(count, colours): times(count, function(i) at(0, 0, leaf(colours[i % 2]), (i - (count - 1) / 2) * 130 / count, 1.1 - 0.08 * std.abs(i - (count - 1) / 2))),
}
