// A recipe of the catalogue.
local ui = import 'kit/ui.libsonnet';

local parent(number, x) = ui.node('m_goPlant' + number, ui.left(x), [
  ui.image('m_imgIcon' + number, ui.at(0, 18, 120, 130)),
  ui.inkLabel('m_textName' + number, ui.at(0, -72, 156, 54), '', 23),
]) + { scale: 0.88 };

ui.well('item_hero_sync', ui.sized(838, 184), 'cream', [
  ui.node('synLine', ui.fill(), [
    parent(1, 76),
    parent(2, 220),
    ui.icon('plus', ui.left(148, 4, 32), 'plus'),
    ui.icon('equals', ui.left(294, 4, 32), 'equals'),
    ui.card('synthesisPlant', ui.left(386, 0, 144, 164), 'gold', [
      ui.image('m_imgIconSync', ui.at(0, 6, 120, 130)),
      ui.node('m_btnTips', ui.fill(), [ui.icon('icon', ui.bottomRight(16, 20, 48), 'info')]) + ui.clickable,
    ]),
    ui.node('describe', ui.fill(476, 8, 12), [
      ui.inkLabel('m_textName', ui.alongTop(20, 38), '', 26, { align: 'left', wrap: false, color: ui.colours.berry.shade }),
      // The text shrinks to fit: a scroll view in here would take the drags meant for the list.
      ui.node('m_goDesc', ui.fill(0, 42, 0, 0), [
        ui.node('view', ui.fill(), [
          ui.node('content', ui.fill(), [ui.inkLabel('m_textDesc', ui.fill(), '', 21, ui.paragraph { minSize: 14 })]),
        ]),
      ]),
    ]),
  ]),
]) + ui.with({ ItemHeroSync: {} })
