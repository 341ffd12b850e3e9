// A plant's card on the level-up screen and in the catalogue.
local ui = import 'kit/ui.libsonnet';

ui.node('item_show_plant', ui.sized(120, 148), [
  ui.patch('m_goSelect', ui.fill(-8), ui.colours.white, [ui.glow('glow', ui.fill(-50), ui.colours.white)]) + ui.hidden,
  ui.image('m_imgBg', ui.fill(), null, [
    ui.picture('m_imgIcon', ui.fill(12, 10, 12, 32)),
    ui.image('m_imgFrame', ui.fill()),
    ui.label('m_textLevel', ui.alongBottom(26, 32, 5), '', 21, { wrap: false, minSize: 14 }),
  ]),
  ui.redDot('m_goHot', ui.topRight(12, 10)),
], { ItemShowPlant: {} }) + ui.clickable
