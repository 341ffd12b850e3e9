// The level pass: the player's stars over a track that scrolls sideways.
local pass = import 'kit/pass.libsonnet';
local ui = import 'kit/ui.libsonnet';

local start = ui.node('start', ui.sized(160, 520), pass.stretch + [ui.icon('flag', ui.left(14, 24, 84), 'flag')]);
local board = { anchorMin: [0, 0.5], anchorMax: [1, 0.5], position: [0, -46], size: [-48, 620] };

ui.screen('UISummerFestival', [
  ui.backdrop('backdrop', 'greenhouse'),
  ui.panel('root', board, 'framed', [
    ui.node('zw_zjm_xr_tb1', ui.topLeft(0, 56), [
      ui.counter('zw_zjm_xr_dk3', ui.at(134, 0, 160, 52), 'star', 'm_textTotalStar'),
      ui.inkLabel('hint', ui.at(634, 0, 800, 44), ui.term('Pass.Hint'), 26, ui.leftAligned),
    ]),
    ui.scrollView('m_gdList', ui.fill(20, 80, 20, 20), ui.row(0, { padding: [40, 0, 40, 0] }), 'horizontal', [start])
    + ui.with({ UIDynamicGoList: { item: { template: 'item_summer_item' }, content: 'view/content' } }),
  ]) + ui.slideIn(0, -60),
  ui.heading('heading', ui.term('Pass.Title')),
  ui.backButton('m_btnBack'),
])
