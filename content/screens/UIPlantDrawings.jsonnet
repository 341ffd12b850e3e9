// Every plant's card on the left, and the chosen one's recipes on the right.
local plants = import 'kit/plants.libsonnet';
local ui = import 'kit/ui.libsonnet';

// A column about the screen's middle, from `top` below its upper edge down to its foot.
local upright(x, width, top, bottom) =
  { anchorMin: [0.5, 0], anchorMax: [0.5, 1], position: [x, (bottom - top) / 2], size: [width, -top - bottom] };

ui.screen('UIPlantDrawings', [
  ui.backdrop('backdrop', 'shed'),
  ui.panel('shelf', ui.top(-449, 422, 420, 636), 'wood'),
  ui.scrollView('m_gdList', ui.top(-449, 419, 412, 622), ui.grid([124, 146], 7, 3, { padding: [0, 8, 0, 8] })) + plants.cardList,
  ui.panel('page', upright(213, 894, 124, 10), 'framed'),
  ui.scrollView('m_gdListDetail', upright(213, 846, 146, 38), ui.column(10, { padding: [0, 28, 0, 8] }))
  + ui.with({ UIDynamicGoList: { item: { template: 'item_hero_sync' }, content: 'view/content' } })
  + ui.holding([
    ui.image('zw_zd_tj_dk5', ui.top(0, -12, 420, 84), 'common/ribbon_green', [
      ui.label('m_textPlantName', ui.fill(52, 6, 52, 26), '', 32, { wrap: false }),
    ]),
  ]),
  ui.heading('heading', ui.term('Plants.Catalogue')),
  ui.backButton('m_btnBack'),
]) + ui.fadeIn()
