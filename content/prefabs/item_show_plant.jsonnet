// A plant's card on the level-up screen and in the catalogue.
local ui = import 'kit/ui.libsonnet';

// So that the longest names fit at a height that can be read.
local narrowed = { scale: [0.86, 1] };

ui.node('item_show_plant', ui.sized(124, 146), [
  ui.patch('m_goSelect', ui.fill(-6), ui.colours.white, [ui.glow('glow', ui.fill(-50), ui.colours.white)]) + ui.hidden,
  ui.image('m_imgBg', ui.fill(), null, [
    ui.picture('m_imgIcon', ui.fill(8, 7, 8, 31)),
    ui.image('m_imgFrame', ui.fill()),
    ui.patch('band', ui.alongBottom(18, 32), ui.colours.ink),
    ui.label('m_textLevel', ui.alongBottom(19, 30, -7), '', 21, { wrap: false, outlineWidth: 0 }) + narrowed,
  ]),
  ui.redDot('m_goHot', ui.topRight(12, 10)),
], { ItemShowPlant: {} }) + ui.clickable
