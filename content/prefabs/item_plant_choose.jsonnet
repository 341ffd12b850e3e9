// A card of the battle's strip. A drag on its picture plants; a drag on its price scrolls the strip.
local ui = import 'kit/ui.libsonnet';

local face = ui.at(0, 16, 120, 148);
local tag = ui.topLeft(29, 18, 50, 28);

ui.node('item_plant_choose', ui.sized(130, 200), [
  ui.node('showPlant', ui.fill(), [
    ui.image('m_imgBg', face, null, [
      ui.picture('m_imgIcon', ui.at(0, 0, 106, 146)) + ui.with({ UIItemDrag: { copyTemplate: { template: 'prefab_item_plant' } } }),
      ui.image('m_imgFrame', ui.fill()),
      ui.patch('tag', tag, ui.colours.cream.base),
      ui.label('m_textLimitNum', tag, '', 21, { wrap: false, outlineWidth: 0 }),
    ]),
    ui.pill('sunConsume', ui.bottom(0, 34, 112, 40), 'plum', [
      ui.icon('sun', ui.left(20, 1, 38), 'sun'),
      ui.label('m_textSumCost', ui.fill(38, 0, 10, 4), '', 24, { wrap: false }),
    ]),
  ]),
  ui.image('m_goLock', ui.at(0, 24, 116, 128), 'common/card_shade', [ui.icon('lock', ui.at(0, -6, 60), 'lock')]) + ui.hidden,
  ui.selection('m_goChoose', ui.at(0, 6, 134, 188)),
  ui.node('tipAndBtn', ui.fill(), [
    ui.pill('m_goTip', ui.at(42, 84, 38), 'green', [ui.icon('plus', ui.at(0, 2, 24), 'plus')]) + ui.hidden + ui.pulse(1.2, 0.4),
    ui.image('m_btnTry', ui.at(0, 6, 116, 92), 'common/button_blue', [
      ui.icon('film', ui.at(0, 22, 42), 'film'),
      ui.label('Text', ui.at(0, -14, 104, 30), '', 20, { wrap: false }),
    ]) + ui.clickable + ui.hidden + ui.appearing(),
  ]),
], { ItemPlantChoose: {} }) + ui.clickable
