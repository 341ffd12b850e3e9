// Inside the potting shed. Its middle is plain, since panels stand there.
local pen = import 'art/pen.libsonnet';
local s = import 'art/scenery.libsonnet';
local at = pen.at, box = pen.box, disc = pen.disc, rect = pen.rect, flat = pen.flat, line = pen.line, times = pen.times, chance = pen.chance;

local plank(i) =
  local x = i * 125 - 875, knot = chance(i) * 700 - 420;
  flat(rect(x, -500, 125, 860), ['#8f6548', '#976c4c', '#896046'][i % 3]) + line('M' + x + '-500v860', '#6e4a3a', 5)
  + at(x + 40 + chance(i + 20) * 40, knot, line(pen.oval(0, 0, 7, 15) + 'M-20-90q-8 90 0 180M22-60q8 60 0 150', '#7f5840', 3));
local wall = times(14, plank) + flat(rect(-875, -500, 1750, 56), '#6e4a3a') + flat(rect(-875, -444, 1750, 14), '#33243d', 0.18);

local pane = box(-170, -130, 340, 260, 10);
local window =
  flat(box(-190, -150, 380, 300, 18), '#c4946a') + pen.fade(pane, [[0, '#8fd0ee'], [1, '#f0f5d8']])
  + pen.within(pane, at(-60, -40, s.cloud, scale=0.7) + flat('M-170 60q120-60 340-10v90h-340z', '#a6d6a4') + at(100, 110, s.tree(s.green, '#f0786a'), scale=0.9) + flat(s.bank(-180, 180, 104, 140, 60, 2), '#60af6e'))
  + line('M0-130v260M-170 0h340', '#c4946a', 14) + flat(box(-210, 140, 420, 24, 8), '#dcb48a');
local sunbeam = pen.fade('M-650-40h380l420 400h-600z', [[0, '#ffe9a0', 0.26], [1, '#ffe9a0', 0.02]]);

local seedling = at(0, -46, s.fronds(3, ['#62b26c', '#86ca7c']));
local fern = at(0, -44, s.fronds(7, ['#47955f', '#62b26c']), scale=1.5);
local tulips = at(-12, -44, s.tulip('#f0788e'), -12, 1.6) + at(12, -44, s.tulip('#f9d04f'), 12, 1.4);
local jar(colour) = flat(box(-24, -64, 48, 64, 12), '#cfe0d8', 0.75) + flat(box(-19, -44, 38, 39, 8), colour) + flat(box(-21, -74, 42, 13, 4), '#dcb48a') + flat(box(-12, -34, 24, 18, 3), '#fdf0d8');
local shelf(things) =
  flat(rect(-250, 18, 500, 14), '#33243d', 0.18) + line('M-190 16v50l44-50M190 16v50l-44-50', '#6e4a3a', 10) + flat(box(-260, 0, 520, 20, 6), '#c4946a')
  + times(std.length(things), function(i) at(i * 100 - 200, 0, things[i]));
local hung(length, head) = line('M0 0v' + length, '#d2a678', 11) + flat(disc(0, 8, 4), '#6e4a3a') + at(0, length, head);
local tools = hung(190, flat('M-32 0h64v56Q30 88 0 96-30 88-32 56z', '#a9b0c0')) + at(96, 0, hung(180, line('M-28 90V20Q-28 0 0 0t28 20v70M0 0v94', '#a9b0c0', 9)));
local onions = line('M0 0v190', '#d2a678', 5) + times(5, function(i) at(i % 2 * 26 - 13, 70 + i * 30, flat('M0-28C4-16 22-14 22 3c0 24-44 24-44 0C-22-14-4-16 0-28z', ['#e0ac5c', '#cf9450'][i % 2])));
local bunting = times(4, function(swag) at(swag * 440 - 880, -446, line('M0 0q220 90 440 0', '#dcb48a', 3) + times(5, function(i)
  local t = (i + 0.5) / 5;
  at(t * 440, 180 * t * (1 - t), flat('M-24 0h48L0 52z', ['#d9788a', '#e6c06a', '#7cb87a', '#78acd0'][(i + swag) % 4]), (0.5 - t) * 44))));

local bench = flat(rect(-875, 330, 1750, 90), '#c4946a') + line('M-875 360H875M-875 390H875', '#b08258', 3) + flat(rect(-875, 420, 1750, 30), '#9c6f50') + flat(rect(-875, 450, 1750, 50), '#573a34');
local sack = flat('M-70 0q-14-90 22-130l-12-24q60 14 120 0l-12 24Q84-90 70 0z', '#d2b484') + line('M-46-128h92', '#9c6f50', 7) + at(0, -30, s.fronds(3, ['#8fa868', '#8fa868']), scale=1.2);
local clutter = at(-780, 372, sack) + at(-650, 380, s.pot(fern), scale=1.5) + at(-540, 386, s.pot(seedling)) + at(580, 384, s.pot(tulips), scale=1.2) + at(690, 390, s.pumpkin, scale=2) + at(810, 378, s.pot(fern), scale=1.6);

{
  shed: pen.centred(1750, 1000, wall + at(-460, -190, window) + at(-590, -50, s.pot(seedling), scale=0.8) + at(-770, -430, onions) + at(-60, -330, tools)
                                + at(540, -190, shelf([jar('#d9667a'), s.pot(seedling), jar('#e6b04e'), s.pot(tulips), jar('#7cb87a')]))
                                + at(580, 50, shelf([s.pot(fern), jar('#b48ad6'), jar('#e08a58'), s.pot(), s.pot(seedling)])) + bunting + bench + sunbeam + clutter
                                + pen.halo(rect(-875, -500, 1750, 1000), [[0.5, '#33243d', 0], [1, '#33243d', 0.2]]), pen.soft),
}
