// One item of a level-up's price. The ground is pale, since a shortfall is written in dark red.
local ui = import 'kit/ui.libsonnet';

ui.node('item_res_num', ui.sized(200, 64), [
  ui.well('plate', ui.fill(20, 4, 0)),
  ui.picture('m_imgIcon', ui.left(32, 0, 64)),
  ui.label('m_textValue', ui.fill(66, 8, 10), '', 30, { wrap: false, outlineWidth: 2 }),
], { ItemResNum: {} })
