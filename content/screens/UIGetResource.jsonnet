// A resource for a video. The code shows one of the four offers.
local ui = import 'kit/ui.libsonnet';

local amount(name, words='') = ui.label(name, ui.at(0, -52, 400, 60), words, 48, { color: ui.colours.gold.light });
local offer(name, sprite, note, amounts=[]) = ui.node(name, ui.fill(), [
  ui.picture('picture', ui.at(0, 46, 150), sprite) + ui.bob(),
  ui.label('note', ui.bottom(0, 46, 540, 68), ui.term(note), 24),
] + amounts) + ui.hidden;

ui.popup('UIGetResource', [660, 540], ui.term('Resource.Title'), [
  ui.well('show', ui.top(0, 226, 580, 320), 'plum', [
    ui.rays('rays', ui.at(0, 46, 230)),
    ui.glow('glow', ui.at(0, 46, 240)),
    offer('m_goGold', 'item/gold', 'Resource.Gold', [amount('m_textGoldNum')]),
    offer('m_goDiamond', 'item/diamond', 'Resource.Diamonds', [amount('m_textDiamondNum')]),
    offer('m_goSun', 'common/icon_sun', 'Resource.Sun', [amount('m_textSunNum', 'x100')]),
    offer('m_goSkill', 'common/icon_wind', 'Resource.Wind', [amount('name', ui.term('Battle.Wind'))]),
  ]),
  ui.node('btns', ui.bottom(0, 86), [
    ui.button('m_btnBack', ui.at(-160, 0, 260, 84), ui.term('Resource.Decline'), 'cream', 28),
    ui.videoButton('m_btnSure', ui.at(140, 0, 300, 84), ui.term('Resource.Watch'), textName='m_textSure'),
  ]),
], ribbon='blue')
