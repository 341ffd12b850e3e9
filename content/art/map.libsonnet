// Paints the level map. A chapter is one picture two pages wide, with its origin between them; a stream
// parts it from the next.
local pen = import 'art/pen.libsonnet';
local s = import 'art/scenery.libsonnet';
local map = import 'kit/map.libsonnet';
local at = pen.at, flat = pen.flat, line = pen.line, rect = pen.rect, times = pen.times, tone = s.tone;

local page = map.pageSize[0], half = page / 2;
local whole = [-page + 50, -half, 2 * page - 100, page];
local water = tone('#7fcdea', '#62b2dc', '#d0f2fc');
local white = tone('#fffaf0', '#e3d6c0', '#fff');

local patches(colour, seed) = s.strew(16, [-page + 190, -half, 2 * page - 380, page], seed, [flat(pen.oval(0, 0, 110, 40) + pen.oval(50, 30, 70, 26), colour)]);
local rowOf(count, step, piece) = times(count, function(i) at((i - (count - 1) / 2) * step, 0, piece));

// `props` are [x, y, piece] or [x, y, piece, scale], from the back to the front. `woods` line the top and the bottom,
// and the bushes of `hedge` hide the upper trees' trunks.
local kitchenGarden =
  local blossom = s.tree(tone('#ffc9d6', '#f0a0bc', '#ffe8ee')), apple = s.tree(s.green, '#f0786a');
  local tulips = rowOf(3, 44, s.tulip('#f0788e')) + at(22, 10, rowOf(3, 44, s.tulip('#f9d04f')));
  {
    grass: '#9bd46c',
    road: tone('#f3dfa8', '#d6b97e', '#fbefc8'),
    ground: patches('#a9dc78', 1) + s.strew(110, whole, 3, [s.tuft('#78ba5a'), s.tuft('#78ba5a'), s.flower('#fffaf0')]),
    hedge: [s.bush(), s.bush(s.green, '#fffaf0'), s.bush(tone('#7cc46a', '#5aa85e', '#a0d884'))],
    woods: [s.tree(), blossom, s.tree(tone('#7cc46a', '#5aa85e', '#a0d884')), apple],
    props: [
      [-730, -235, s.fence(7, white)],
      [-290, -215, s.bed(3, 2, s.cabbage)],
      [-120, -200, blossom, 0.8],
      [290, -225, s.bed(4, 1, s.carrot)],
      [760, -225, s.fence(6, white)],
      [915, -170, s.haystack, 0.9],
      [-860, -110, s.cottage(tone('#e6bf72', '#c99c58', '#f3d894')), 0.92],
      [-500, -120, apple],
      [-565, -100, s.beehive, 0.8],
      [90, -130, rowOf(3, 40, s.sunflower)],
      [0, -105, s.bush(s.green, '#fff')],
      [500, -120, s.glasshouse],
      [-700, 150, tulips],
      [700, 130, s.bush(s.green, '#f0788e')],
      [300, 140, rowOf(2, 70, s.beehive), 0.9],
      [-250, 200, s.pond('#c9e594', water) + at(-20, 6, s.duck) + at(62, -6, s.lily)],
      [-690, 280, s.bed(4, 2, s.carrot)],
      [760, 270, s.bed(5, 2, s.cabbage)],
      [290, 260, tulips],
      [30, 290, blossom, 0.8],
      [-900, 290, s.bush()],
      [-470, 300, s.bush(s.green, '#ffb9c8')],
      [500, 300, s.bush()],
    ],
  };

local greatLawn =
  local yew = tone('#3f9468', '#2f7a5c', '#5fb07c'), roses = s.bush(yew, '#ff9db4'), topiary = s.topiary(yew);
  {
    grass: '#6fc583',
    road: tone('#f3ead6', '#cfc2a8', '#fffaf0'),
    ground: flat(times(10, function(i) rect(i * 190 - 902, -half, 95, page)), '#80cf8e') + s.strew(70, whole, 13, [s.tuft('#55ad72'), s.flower('#fffaf0'), s.flower('#cfc0fa')]),
    hedge: [s.bush(yew)],
    woods: [s.fir(yew), s.tree(tone('#4fa870', '#3a8c62', '#74c284')), s.tree(tone('#c4a4ec', '#a182d4', '#e0ccf8'))],
    props: [
      [-700, -235, rowOf(3, 84, roses), 0.9],
      [300, -240, rowOf(3, 84, roses), 0.9],
      [-290, -230, rowOf(5, 30, s.tulip('#fffaf0'))],
      [-860, -110, rowOf(2, 80, topiary)],
      [-500, -125, s.fountain, 1.1],
      [-10, -125, s.manor(tone('#f7e3c4', '#e6caa4', '#fff'), tone('#8496c4', '#6a7aac', '#fff'), '#9fd6ea'), 0.9],
      [500, -115, s.bed(3, 2, at(0, 14, s.tulip('#c4a4ec'), scale=0.85))],
      [880, -175, rowOf(2, 76, topiary), 0.85],
      [-700, 190, topiary],
      [-300, 140, roses],
      [700, 160, topiary],
      [300, 240, s.pond('#d9e6cc', water) + at(-40, 4, s.duck) + at(6, 14, s.duck, scale=0.55) + at(66, -14, s.lily) + at(-70, -30, s.lily), 1.2],
      [-260, 280, s.bed(5, 2, at(0, 14, s.tulip('#ff9db4'), scale=0.85))],
      [-740, 290, rowOf(4, 80, roses), 0.9],
      [790, 280, s.bed(4, 2, at(0, 14, s.tulip('#f9d04f'), scale=0.85))],
      [20, 300, topiary, 0.9],
    ],
  };

local harvestFields =
  local amber = tone('#f2a04a', '#d67c40', '#fbc474'), rust = tone('#dd6e52', '#b85448', '#f0966c');
  local wheatField = flat(pen.box(-130, -84, 260, 98, 30), '#d9a84e') + times(3, function(r) at(r % 2 * 14 - 7, r * 30 - 58, rowOf(7, 33, s.wheat)));
  local pumpkins = at(-44, -10, s.pumpkin, scale=0.8) + at(40, -6, s.pumpkin, scale=0.9) + at(-2, 12, s.pumpkin, scale=1.15);
  {
    grass: '#e0c66c',
    road: tone('#c99c6c', '#a67a54', '#dfb88a'),
    ground: patches('#ebd582', 23) + s.strew(110, whole, 27, [s.tuft('#bfa24e'), at(0, 0, s.leaf('#e08a48'), 60, 0.32), s.tuft('#bfa24e'), at(0, 0, s.leaf('#cf6650'), -70, 0.3)]),
    hedge: [s.bush(amber), s.bush(rust, '#fbd46a'), s.bush(amber)],
    woods: [s.tree(amber), s.tree(rust), s.tree(tone('#c4b84e', '#9f9a48', '#ded470'))],
    props: [
      [-250, -220, wheatField],
      [270, -225, s.fence(7, s.timber)],
      [-700, -230, rowOf(2, 90, s.haystack), 0.75],
      [760, -235, wheatField, 0.85],
      [-860, -110, s.tree(rust, '#fbd46a')],
      [-500, -105, s.windmill, 1.05],
      [30, -115, s.haystack],
      [120, -95, s.haystack, 0.7],
      [500, -115, s.barn, 0.95],
      [915, -150, s.haystack, 0.8],
      [-300, 130, pumpkins],
      [300, 150, s.haystack, 0.85],
      [700, 130, pumpkins],
      [-700, 130, s.toadstool, 1.4],
      [-700, 280, wheatField],
      [-240, 290, s.bed(5, 2, at(0, 14, s.pumpkin, scale=0.72))],
      [290, 295, wheatField],
      [720, 290, rowOf(5, 46, s.sunflower)],
      [20, 280, s.bush(amber)],
      [-470, 290, s.bush(rust)],
      [900, 280, s.bush(rust)],
      [510, 270, s.toadstool, 1.4],
    ],
  };

local winterNight =
  local fir = s.fir(tone('#4f7f94', '#3e6484', '#fff'), '#eef1ff'), bare = s.bareTree('#66588a', '#eef1ff');
  local drift = s.bush(tone('#eef1ff', '#c3c8ee', '#fff'), '#e0627e'), paling = s.fence(6, tone('#7a6c9c', '#66588a', '#fff'));
  local snowyRoof = tone('#f4f6ff', '#c9cdf0', '#dde1f8');
  {
    grass: '#aeb2e2',
    road: tone('#e9ebfb', '#9094cc', '#fff'),
    ground: patches('#bfc3ec', 43) + s.strew(120, whole, 47, [flat(pen.disc(0, 0, 3), '#fff', 0.8), s.tuft('#8f92c8'), pen.sparkle(0, 0, 7)]),
    hedge: [drift],
    woods: [fir, fir, bare],
    props: [
      [-760, -235, paling],
      [-290, -220, bare, 0.8],
      [230, -235, paling],
      [-130, -190, fir, 0.9],
      [900, -180, bare],
      [-860, -110, fir],
      [-500, -115, s.cottage(snowyRoof, '#ffdf86'), 0.85],
      [60, -110, s.snowman, 1.1],
      [510, -112, s.manor(tone('#857aac', '#6e6398', '#fff'), tone('#554a78', '#463c66', '#fff'), '#ffdf86'), 0.9],
      [-700, 220, s.lamp],
      [-300, 200, s.lamp],
      [700, 200, s.lamp],
      [300, 230, s.pond('#eef1ff', tone('#bfe6f7', '#9ccbec', '#fff'))],
      [-860, 300, drift],
      [-590, 290, s.snowman],
      [-360, 290, paling],
      [-60, 300, fir, 0.85],
      [560, 290, drift],
      [760, 280, paling],
    ],
  };

local chapters = [kitchenGarden, greatLawn, harvestFields, winterNight];

// One stop beyond each end, so that the road meets the next chapter's.
local stops = [[map.stops[i % 5][0] + (std.floor(i / 5) - 1.5) * page, -map.stops[i % 5][1]] for i in std.range(4, 15)];
local bend(from, to) = 'C' + pen.pair(from[0] + 105, from[1]) + pen.pair(to[0] - 105, to[1]) + pen.pair(to[0], to[1]);
local crossingY = (stops[0][1] + stops[1][1]) / 2;

local road(t, last) =
  local route = 'M' + pen.pair(stops[0][0], stops[0][1]) + times(if last then 10 else 11, function(i) bend(stops[i], stops[i + 1]));
  local clearings(rim) = pen.join([pen.oval(stop[0], stop[1], 68 + rim, 44 + rim) for stop in stops]);
  line(route, t.shade, 52) + flat(clearings(5), t.shade) + line(route, t.base, 42)
  + '<path d="' + route + '" fill="none" stroke="' + t.shade + '" stroke-width="7" stroke-dasharray="5 19" opacity=".7"/>'
  + flat(clearings(0), t.base) + flat(clearings(-10), t.light);

local course = 'M0-520' + times(4, function(i) 'q26 65 0 130t0 130');
// The far bank takes the neighbour's colour; `side` is 1 when that lies to the right.
local stream(side, neighbour) =
  flat(course + 'h' + side * 60 + 'V-520z', neighbour.grass) + line(course, '#d9e6cc', 54) + line(course, water.shade, 42) + line(course, water.base, 28)
  + '<path d="' + course + '" fill="none" stroke="' + water.light + '" stroke-dasharray="22 70"/>';
local bridge = at(0, crossingY, flat(pen.box(-44, -38, 88, 82, 8), s.timber.shade) + flat(times(5, function(i) pen.box(i * 17 - 41, -36, 14, 72, 3)), s.timber.light)
                                + line('M-42-36q42-14 84 0M-42 36q42-14 84 0', s.timber.shade, 8), 24);

local woods(pieces, y, count, seed) = s.strew(count, [-page + 100, y, 2 * page - 200, 26], seed, pieces);
local hedgerow(bushes) = times(26, function(i) at(i * 72 - 900, -318 + i % 2 * 8, bushes[i % std.length(bushes)], scale=0.85 + pen.chance(i) * 0.25));
local prop(p) = at(p[0], p[1], p[2], scale=if std.length(p) > 3 then p[3] else 1);

local paint(index) =
  local chapter = chapters[index];
  local sides = [side for side in [-1, 1] if index + side >= 0 && index + side < std.length(chapters)];
  flat(rect(-page, -half, 2 * page, page), chapter.grass) + chapter.ground
  + pen.join([at(side * page, 0, stream(side, chapters[index + side])) for side in sides])
  + road(chapter.road, index == std.length(chapters) - 1) + pen.join([at(side * page, 0, bridge) for side in sides])
  + woods(chapter.woods, -430, 17, index + 50) + woods(chapter.woods, -336, 17, index + 80) + hedgerow(chapter.hedge)
  + pen.join(std.map(prop, chapter.props))
  + woods(chapter.woods, 470, 15, index + 110) + woods(chapter.woods, 560, 17, index + 140);

// The sprite of page `number`, from 1.
function(number) {
  ['map_' + number]: pen.svg(page, page, paint(std.floor((number - 1) / 2)), pen.soft, [number % 2 * page, half]),
}
