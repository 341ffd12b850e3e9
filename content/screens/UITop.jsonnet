// The gold and diamond counters, and the coins that burst from the middle of the screen and fly into them.
local ui = import 'kit/ui.libsonnet';

local burstPoints = [[-70, 50], [60, 75], [105, -10], [-20, -80], [-115, -25], [0, 20], [55, -65], [-15, 105]];

// `title` is the currency's name as it stands in the names of its controls.
local currency(name, title, icon, x) =
  local coins = std.mapWithIndex(function(i, p) ui.icon('coin' + i, ui.at(p[0], p[1], 60), icon) + ui.hidden, burstPoints);
  ui.node(name, ui.fill(), [
    ui.pill(name + 'Bg', ui.topRight(x, 46, 204, 52), 'plum', [
      ui.label('m_text' + title + 'Num', ui.fill(42, 2, 44, 6), '0', 28, { wrap: false }),
      ui.icon('m_go' + title, ui.left(8, 0, 64), icon),
      ui.node('m_btnAdd' + title, ui.right(12, 0, 80), [ui.image('slab', ui.at(0, 0, 58, 60), 'common/button_green'), ui.icon('icon', ui.at(0, 3, 34), 'plus')])
      + ui.clickable,
    ]),
    ui.fixedList('m_gList' + title, ui.at(), coins),
  ]);

ui.screen('UITop', [
  ui.node('root', ui.fill(), [
    currency('gold', 'Gold', 'coin', 404),
    currency('diamond', 'Diamond', 'diamond', 136),
  ]),
])
