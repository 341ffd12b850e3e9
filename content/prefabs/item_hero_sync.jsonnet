// A recipe of the catalogue. It grows with its text: a scroll view in here would take the drags meant for the list.
local ui = import 'kit/ui.libsonnet';

local leastHeight = 184;
local growing(padding=[0, 0, 0, 0]) = ui.column(0, { stretch: true, padding: padding }) + ui.fitHeight;

local parent(number, x) = ui.node('m_goPlant' + number, ui.left(x), [
  ui.image('m_imgIcon' + number, ui.at(0, 24, 120, 130)),
  ui.inkLabel('m_textName' + number, ui.at(0, -72, 166, 60), '', 23),
]) + { scale: 0.9 };

local sum = [
  parent(1, 78),
  parent(2, 228),
  ui.icon('plus', ui.left(153, 14, 32), 'plus'),
  ui.icon('equals', ui.left(300, 14, 32), 'equals'),
  ui.card('synthesisPlant', ui.left(392, 0, 144, 164), 'gold', [
    ui.image('m_imgIconSync', ui.at(0, 6, 120, 130)),
    ui.node('m_btnTips', ui.fill(), [ui.icon('icon', ui.bottomRight(16, 20, 48), 'info')]) + ui.clickable,
  ]),
];

local describe = ui.node('describe', {}, [
  ui.inkLabel('m_textName', {}, '', 26, { align: 'left', wrap: false, color: ui.colours.berry.shade }),
  ui.node('m_goDesc', {}, [
    ui.node('view', {}, [
      ui.node('content', {}, [ui.inkLabel('m_textDesc', {}, '', 20, ui.paragraph { minSize: 0 }) + ui.fitHeight]) + growing(),
    ]) + growing(),
  ]) + growing(),
]) + growing();

ui.well('item_hero_sync', ui.sized(838, leastHeight), 'cream', [
  ui.node('synLine', {}, [part + ui.unplaced for part in sum] + [describe])
  + growing([482, 8, 10, 12]) + ui.with({ SizeFitter+: { minSize: [0, leastHeight] } }),
]) + growing() + ui.with({ ItemHeroSync: {} })
