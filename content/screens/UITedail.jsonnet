// A merged plant's figures.
local plants = import 'kit/plants.libsonnet';
local ui = import 'kit/ui.libsonnet';

local values = ['m_textType', 'm_textAttack', 'm_textSpeed', 'm_textLife'];
local value(i, place) = ui.node('right', place, [plants.attributeValue(values[i], ui.fill())]);

ui.popup('UITedail', [620, 456], null, [
  ui.image('ribbon', ui.top(0, 6, 520, 92), 'common/ribbon_green'),
  ui.label('m_textName', ui.top(0, -4, 416, 56), '', 32, { wrap: false }),
  ui.inkLabel('costCaption', ui.topLeft(232, 106, 340, 44), ui.term('Plants.Cost'), 26, { align: 'left', wrap: false }),
  plants.summonCost(ui.topRight(118, 106)),
  ui.node('property', ui.bottom(0, 172, 520, 248), [
    ui.node('New Node', ui.fill(), plants.attributeRows(520, value)) + ui.column(8),
  ]),
  ui.closeButton('m_btnBack', ui.topRight(8, 20)),
])
