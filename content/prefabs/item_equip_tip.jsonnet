// A card of the equipment tip. It is as tall as what it has to say, and two fit one above the other.
local equipment = import 'kit/equipment.libsonnet';
local ui = import 'kit/ui.libsonnet';

local width = 860;

local top = ui.node('top', ui.sized(width, 112), [
  equipment.frame('m_imgBg', ui.left(56), [equipment.icon('m_imgIcon'), equipment.badge('m_imgStrBg', 'm_textLv')]),
  equipment.namePlate('plate', ui.left(366, 0, 484, 108)),
  equipment.name('m_textName', ui.left(366, 22, 448, 50), 34, ui.leftAligned),
  equipment.name('m_textQuality', ui.left(276, -26, 268, 38), 26, ui.leftAligned),
  ui.inkLabel('m_textType', ui.left(505, -26, 170, 38), '', 24, ui.rightAligned { wrap: false, color: ui.colours.cream.shade }),
]);

local attribute = ui.well('attr', ui.sized(280, 56), 'cream', [
  ui.picture('icon', ui.left(28, 0, 42)),
  ui.inkLabel('type', ui.fill(54, 2, 84, 2), '', 20, ui.leftAligned),
  ui.node('right', ui.alongRight(46, 72), [ui.inkLabel('value', ui.fill(), '', 24, ui.rightAligned { wrap: false })]),
]);

local button = ui.node('btn', ui.topRight(148, 80, 240, 84), [
  ui.button('m_btn', ui.at()),
  ui.node('m_goEquiped', ui.fill(), [
    ui.well('plate', ui.at(0, 0, 240, 60)),
    ui.icon('tick', ui.left(34, 2, 48), 'tick'),
    ui.inkLabel('Text', ui.at(22, 0, 166, 40), ui.term('AlreadyEquiped'), 26, { wrap: false }),
  ]) + ui.hidden,
]) + ui.unplaced;

ui.panel('item_equip_tip', ui.sized(width + 56, 0), 'cream', [
  top,
  ui.inkLabel('m_textSkill', ui.sized(width, 0), '', 22, ui.paragraph { minSize: 0 }) + ui.fitHeight,
  ui.fixedList('m_gListAttr', ui.sized(width, 0), [attribute for _ in std.range(1, 5)])
  + ui.grid([280, 56], 10, 3) + ui.fitHeight,
  button,
]) + ui.column(12, { padding: [28, 24, 28, 32] }) + ui.fitHeight + ui.blocking + ui.with({ ItemEquipTip: {} })
