// Inside the greenhouse, looking at its end wall.
local pen = import 'art/pen.libsonnet';
local s = import 'art/scenery.libsonnet';
local at = pen.at, rect = pen.rect, flat = pen.flat, line = pen.line, times = pen.times;

local both(half) = half + pen.mirrored(half);
local iron = '#eef8ee';

local outside =
  pen.fade(rect(-875, -500, 1750, 760), [[0, '#6fc0dc'], [0.6, '#b4e4dc'], [1, '#e6f3cc']])
  + pen.faint(0.7, at(-420, -220, s.cloud, scale=1.4) + at(460, -280, s.cloud, scale=1.1) + at(120, -90, s.cloud, scale=0.8))
  + flat(s.bank(-900, 900, 70, 260, 170, 4), '#9fd4b4') + flat(s.bank(-940, 900, 130, 260, 120, 9), '#86c6a0')
  + flat(times(5, function(i) 'M' + (i * 400 - 700) + '-500h90l-380 700h-90zm130 0h26l-380 700h-26z'), '#fff', 0.13);

local glazing =
  both(line(times(4, function(i) 'M' + (i * 190 + 285) + ' 200V-150l' + (i * 40 + 90) + '-350') + 'M285 20H875', iron, 9))
  + line('M-95 200V-150M95 200V-150M-285 20h570M-110-150a110 110 0 0 1 220 0' + times(5, function(i) 'M' + pen.polar(110, i * 30 - 60) + 'm0-150l' + pen.polar(175, i * 30 - 60)), iron, 8)
  + line('M-875-150H875M-285 200V-150a285 285 0 0 1 570 0V200', iron, 18);

local bricks = flat(rect(-875, 190, 1750, 100), '#cf9478')
               + line('M-875 232H875M-875 262H875' + times(22, function(i) 'M' + (i * 80 - 860) + ' 204v28m40 0v30m-40 0v28'), '#b87c68', 3) + flat(rect(-875, 184, 1750, 22), '#f0e2c8');
local floor = flat(rect(-875, 290, 1750, 210), '#e3c9a0') + flat(rect(-875, 290, 1750, 14), '#33243d', 0.12)
              + line('M-875 336H875M-875 400H875M-875 484H875' + times(15, function(i) 'M' + (i - 7) * 125 + ' 290L' + (i - 7) * 200 + ' 500'), '#ceb088', 4);

local greens = ['#47955f', '#62b26c'];
local trail(length) = line('M0 0v' + length * 30, greens[0], 3) + times(length, function(i) at(0, i * 30 + 14, s.leaf(greens[i % 2]), if i % 2 == 0 then 125 else -125, 0.6));
local basket(drop, bloom) = line('M0 0v' + (drop - 90) + 'l-52 90m52-90l52 90', '#7d8f88', 3) + at(
  0, drop, at(0, 8, s.fronds(7, greens), scale=1.3) + flat('M-60 0c0 74 120 74 120 0z', s.timber.base) + line('M-52 22H52M-36 42h72', s.timber.shade, 3)
           + at(-54, 0, trail(4)) + at(50, 0, trail(3)) + pen.join([at(p[0], p[1], s.flower(bloom), scale=1.9) for p in [[-36, -14], [2, -30], [34, -10]]])
);
local palm = s.pot(at(0, -44, s.fronds(7, ['#35805a', '#47955f']), scale=2.5) + at(0, -44, s.fronds(4, ['#62b26c', '#74c078']), scale=1.7));
local tomato = s.pot(line('M0-40v-150', s.timber.light, 4) + at(0, -190, trail(5)) + s.dots([[-14, -150], [15, -116], [-12, -84]], 9, '#ea6a58'));
local sill = at(360, 186, s.pot(at(0, -44, s.tulip('#f0788e'), scale=1.6)), scale=0.8) + at(440, 186, s.pot(at(0, -46, s.fronds(3, greens))), scale=0.8);
local side = sill + at(590, 350, tomato, scale=1.4) + at(790, 420, palm, scale=2.1) + at(860, 540, s.fronds(5, ['#2c7050', '#35805a']), -24, 4) + at(850, -500, trail(11), scale=1.5);

{
  greenhouse: pen.centred(1750, 1000, outside + glazing + bricks + floor + both(side)
                                      + at(-640, -500, basket(250, '#ffb9c8')) + at(-400, -500, basket(140, '#fff0a0')) + at(420, -500, basket(170, '#d9c0fa')) + at(660, -500, basket(280, '#ffb9c8'))
                                      + pen.halo(rect(-875, -500, 1750, 1000), [[0.6, '#1f7a6a', 0], [1, '#1f7a6a', 0.12]]), pen.soft),
}
