// The battle's garden, the bed of one cell, and the hedge that zombies come out from.
local pen = import 'art/pen.libsonnet';
local s = import 'art/scenery.libsonnet';
local lane = import 'kit/lane.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at, disc = pen.disc, rect = pen.rect, flat = pen.flat, line = pen.line, times = pen.times;

local width = lane.size[0], height = lane.size[1], edge = width / 2, ground = -lane.groundY;
local across(top, depth) = [-edge, top, width, depth];

local sky =
  pen.fade(rect(-edge, -height / 2, width, height / 2 + 20), [[0, '#5cb0e6'], [0.4, '#8fd0ee'], [0.72, '#d6eee8'], [0.86, '#fdf3d0']])
  + pen.halo(disc(-330, -250, 230), [[0, '#fffbe0', 0.9], [0.3, '#fff6c8', 0.45], [1, '#fff6c8', 0]]) + flat(disc(-330, -250, 44), '#fffbe2')
  + pen.faint(0.9, pen.join([
    at(p[0], p[1], s.cloud, scale=p[2])
    for p in [[-250, -205, 0.7], [130, -230, 0.95], [520, -215, 0.6], [-600, -290, 0.6], [790, -330, 1], [-120, -420, 0.8], [380, -430, 0.65], [-760, -430, 0.9]]
  ]))
  + line('M300-262q8-9 14 0 6-9 14 0M342-284q6-7 11 0 5-7 11 0', '#6f9fc0', 3);

local farHill = 'M-900-130q200-90 430-30T-40-140Q200-130 380-190T900-150V20H-900z';
local nearHill = 'M-900-90q260-50 520-20T120-130q250-10 420 20t360-10V20H-900z';
local hills =
  flat(farHill, '#b4dcc4') + pen.within(farHill, flat('M250-200l120 110h180L430-220z', '#d5e6b8') + flat('M-420-200l-60 110h170l30-110z', '#c6e3bd'))
  + pen.faint(0.7, at(430, -182, s.windmill, scale=0.42))
  + flat(nearHill, '#9bd0a0')
  + pen.within(nearHill, flat('M-120-150l-70 90H20l30-90z', '#c9dd96') + flat('M190-150l50 90h200l-110-90z', '#b0d998') + line('M-120-130l-60 80M44-140L20-60M196-134l50 80', '#7fbf92', 7))
  + pen.faint(0.75, pen.join([at(p[0], p[1], s.tree(s.tone('#80c296', '#6bb28c', '#95cfa0')), scale=p[2]) for p in [[-330, -98, 0.34], [-288, -96, 0.26], [90, -118, 0.28], [300, -118, 0.24], [560, -96, 0.36]]]));

local hedgerow =
  at(660, 0, s.tree(s.tone('#56a56f', '#418c64', '#72ba7c')), scale=1.7) + at(-830, -10, s.tree(s.green, '#f0786a'), scale=1.9)
  + flat(s.bank(-edge - 20, edge, -62, 60, 84, 3), '#4c9a69') + flat(s.bank(-edge - 50, edge, -22, 60, 70, 40), '#60af6e')
  + s.strew(40, across(-66, 60), 5, [line('M-9 0q9 8 18 0', '#7cc47e', 3.5), line('M-8 0q8 7 16 0', '#418c60', 3.5)])
  + s.strew(38, across(-62, 76), 90, [s.flower('#fff6ea'), s.flower('#ffb9c8'), s.dots([[0, 0], [7, 3], [2, 8]], 3.2, '#e8707e')]);

local lawn =
  flat(rect(-edge, 32, width, height / 2), '#96d167') + flat(rect(-edge, 32, width, 9), '#7dbd60')
  + flat(times(8, function(i) local x = i * 264 - 994; 'M' + pen.pair(x, 41) + 'h132L' + pen.pair((x + 132) * 1.4, height / 2) + 'h-185z'), '#a6db74', 0.6)
  + pen.fade(rect(-edge, 160, width, height / 2 - 160), [[0, '#4f9f52', 0], [1, '#4f9f52', 0.75]]);

local track = 'M-900 ' + (ground - 30) + times(9, function(i) 'q50-7 100 0t100 0') + 'v72' + times(9, function(i) 'q-50 9-100 0t-100 0') + 'z';
local path = pen.shaded(track, { base: '#e6d096', shade: '#cfb67e' }, '', [0, 5]) + s.strew(26, across(ground - 16, 48), 7, [s.pebble('#d3ba84'), s.pebble('#f3e3b4')]);

local home =
  at(-668, 40, s.cottage(s.tone('#e6bf72', '#c99c58', '#f3d894')), scale=1.3) + at(-532, 44, s.sunflower, 4, 1.1) + at(-505, 46, s.sunflower, 8, 0.85)
  + at(-900, 50, s.fence(7, s.tone('#fffaf0', '#e3d6c0', '#fff'))) + at(-598, 48, s.bush(s.green, '#ffb9c8'), scale=0.7);

local verge =
  s.strew(26, across(46, 14), 11, [s.tuft('#68b057')]) + s.strew(46, across(160, 330), 21, [s.tuft('#5fa851'), s.tuft('#5fa851'), s.flower('#fffaf0')])
  + s.strew(16, across(156, 20), 61, [s.tuft('#6cb558'), s.flower('#fff0a0', '#f0a040')])
  + times(6, function(i) at(i * 300 - 750, 505, s.bed(5, 2, if i % 2 == 0 then s.cabbage else s.carrot)));

// Big shrubs, each in front of the one above, with no gap between them.
local shrubTones = [s.tone('#3f8f5e', '#2f7350', '#5cab6e'), s.tone('#4c9e66', '#387f56', '#6dba76')];
local shrub(i, x, y) =
  local t = shrubTones[i % 2];
  local sprigs = [at(0, 0, s.fronds(3, [t.light, t.light]), scale=0.4), s.flower('#ffdfe6'), line('M-11 0q11 10 22 0', t.shade)];
  at(x, y, pen.shaded(pen.scallop(11, 104, 36), t, s.strew(7, [-80, -76, 160, 110], i * 9, sprigs), [8, -14]));
local hedge =
  flat(rect(60, 0, lane.hedgeWidth, height), shrubTones[0].shade)
  + times(10, function(i) shrub(i + 11, 280, i * 124 - 50) + shrub(i, 118 + pen.chance(i) * 12, i * 124));

{
  lane: pen.centred(width, height, sky + hills + hedgerow + lawn + path + home + verge, pen.soft),
  soil: pen.centred(128,
                    76,
                    flat(pen.box(-64, -22, 128, 60, 24), '#5a4a30', 0.22)
                    + pen.shaded(pen.box(-61, -36, 122, 70, 22), c.wood, line('M-44-29h70', c.wood.light, 3, 0.7), [0, -11])
                    + line('M-44-14q12-4 24 0M8-17q14-4 32 0M-32 8q14-4 28 0M20 6q10-3 22 0', '#94633f', 4)
                    + s.dots([[-8, -8], [46, -5], [-47, 2], [8, 13]], 2.4, c.wood.light)),
  hedge: pen.svg(lane.hedgeWidth, height, hedge, pen.soft),
}
