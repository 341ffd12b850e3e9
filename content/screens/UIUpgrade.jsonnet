// A plant that has just grown, and its figures before and after.
local plants = import 'kit/plants.libsonnet';
local ui = import 'kit/ui.libsonnet';

local change(name, y, icon, before, after) = ui.node(name, ui.at(0, y), [
  ui.well('well', ui.at(0, 0, 500, 62)),
  ui.icon('icon', ui.at(-220, 0, 40), icon),
  ui.inkLabel(before, ui.at(-64, 0, 256, 44), '', 26, { align: 'left', wrap: false }),
  ui.icon('arrow', ui.at(90, 0, 36), 'arrow_right'),
  ui.label(after, ui.at(178, 0, 120, 48), '', 32, { wrap: false, color: ui.colours.leaf.light }) + ui.popIn(0.45, 1.8),
]);

local figureX = -290, figuresX = 190;

plants.celebration('UIUpgrade', 'Plants.Grown', 'green', ui.at(figureX, -30), [
  ui.node('levelUp', ui.at(), [
    ui.node('node', ui.at(figuresX, -50), [
      ui.panel('plate', ui.at(0, 0, 580, 372), 'framed'),
      ui.node('show', ui.at(figureX - figuresX, -146), [
        ui.pedestal('pedestal', ui.at(0, -10, 300, 118)),
        ui.figure('m_skeleton', ui.at(0, 102)) + { scale: 1.65 },
      ]) + ui.popIn(0.1, 0.5),
      plants.slate('slate', ui.at(0, 116, 500, 64)),
      ui.label('m_textName', ui.at(0, 116, 470, 56), '', 38, plants.onSlate { wrap: false }),
      ui.node('New Node', ui.at(0, 42), [
        ui.inkLabel('m_textLv1', ui.at(-110, 0, 160, 52), '', 32, { wrap: false }),
        ui.icon('arrow', ui.at(0, 0, 48), 'arrow_right'),
        ui.label('m_textLv2', ui.at(120, 0, 180, 60), '', 42, { wrap: false, color: ui.colours.gold.base }) + ui.popIn(0.35, 1.8),
      ]),
      ui.node('valueChange', ui.at(0, -72), [
        change('1', 36, 'heart', 'm_textType1', 'm_textTarget1'),
        change('2', -36, 'sword', 'm_textType2', 'm_textTarget2'),
      ]),
    ]),
  ]),
])
