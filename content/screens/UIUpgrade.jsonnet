// A plant that has just grown, and its figures before and after.
local plants = import 'kit/plants.libsonnet';
local ui = import 'kit/ui.libsonnet';

local change(name, y, icon, before, after) = ui.node(name, ui.at(0, y), [
  ui.well('well', ui.at(0, 0, 500, 50)),
  ui.icon('icon', ui.at(-220, 0, 40), icon),
  ui.inkLabel(before, ui.at(-64, 0, 256, 44), '', 26, { align: 'left', wrap: false }),
  ui.icon('arrow', ui.at(90, 0, 36), 'arrow_right'),
  ui.label(after, ui.at(178, 0, 120, 44), '', 28, { wrap: false, color: ui.colours.leaf.light }) + ui.popIn(0.45, 1.8),
]);

plants.celebration('UIUpgrade', 'Plants.Grown', 'green', 60, [
  ui.node('levelUp', ui.at(), [
    ui.node('node', ui.at(), [
      ui.panel('plate', ui.at(0, -196, 548, 232)),
      ui.node('show', ui.at(0, -30), [
        ui.pedestal('pedestal', ui.at(0, -10, 240, 94)),
        ui.figure('m_skeleton', ui.at(0, 74)) + { scale: 1.2 },
      ]) + ui.popIn(0.1, 0.5),
      ui.label('m_textName', ui.at(-130, -128, 236, 50), '', 32, { align: 'left', wrap: false }),
      ui.node('New Node', ui.at(0, -128), [
        ui.inkLabel('m_textLv1', ui.at(28, 0, 84, 44), '', 24, { wrap: false }),
        ui.icon('arrow', ui.at(90, 0, 36), 'arrow_right'),
        ui.label('m_textLv2', ui.at(178, 0, 120, 48), '', 32, { wrap: false, color: ui.colours.gold.base }) + ui.popIn(0.35, 1.8),
      ]),
      ui.node('valueChange', ui.at(0, -220), [
        change('1', 29, 'heart', 'm_textType1', 'm_textTarget1'),
        change('2', -29, 'sword', 'm_textType2', 'm_textTarget2'),
      ]),
    ]),
  ]),
])
