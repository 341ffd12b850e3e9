// A level on the home map: a zombie in a clearing, over the level's number and stars.
local map = import 'kit/map.libsonnet';
local ui = import 'kit/ui.libsonnet';

local stars(icon) = [
  ui.icon('star' + i, ui.at(ui.spread(i, 3, 38), if i == 1 then -5 else 0, 40), icon)
  for i in [0, 1, 2]
];
local plate(look) = ui.pill('plate', ui.at(0, -44, 108, 44), look);
local starsPlace = ui.at(0, -80);

ui.node('item_level_item', ui.sized(160, 250), [
  ui.node('zw_zjm_gk', ui.at(0, -map.nodeLift), [
    plate('plum'),
    ui.node('m_goSelect', ui.at(), [
      ui.glow('glow', ui.at(0, 40, 260)),
      ui.rays('rays', ui.at(0, 40, 280), ui.colours.white),
      plate('berry'),
      ui.node('pointer', ui.at(), [ui.icon('arrow', ui.at(0, 34, 68), 'arrow_down') + ui.bob(16, 0.45)]),
    ]) + ui.hidden,
    ui.figure('m_skeletonZombie', ui.at(0, -18)) + { scale: 0.62 } + ui.hidden,
    ui.label('m_textLevel', ui.at(0, -42, 92, 36), '', 28, { wrap: false }),
    ui.node('sockets', starsPlace, stars('star_empty')),
    ui.fixedList('m_gListStar', starsPlace, [star + ui.hidden for star in stars('star')]),
  ]),
], { Button: {}, ItemLevelItem: {} })
