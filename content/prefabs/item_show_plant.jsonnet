// A plant's card on the level-up screen and in the catalogue.
local ui = import 'kit/ui.libsonnet';

ui.node('item_show_plant', ui.sized(124, 156), [
  ui.patch('m_goSelect', ui.fill(-8), ui.colours.white, [ui.glow('glow', ui.fill(-50), ui.colours.white)]) + ui.hidden,
  ui.image('m_imgBg', ui.fill(), null, [
    ui.picture('m_imgIcon', ui.fill(8, 8, 8, 32)),
    ui.image('m_imgFrame', ui.fill()),
    ui.patch('band', ui.alongBottom(20, 36), ui.colours.ink),
    ui.label('m_textLevel', ui.alongBottom(21, 32, 2), '', 21, { wrap: false, outlineWidth: 0 }),
  ]),
  ui.redDot('m_goHot', ui.topRight(12, 10)),
], { ItemShowPlant: {} }) + ui.clickable
