// The chosen plant on the left, its figures and its price on the right, and every plant's card below.
local plants = import 'kit/plants.libsonnet';
local ui = import 'kit/ui.libsonnet';

local values = ['m_textType', 'm_textAtack', 'm_textAtackSpeed', 'm_textLife'];
local buttonPlace = ui.right(130, 0, 260, 80);

local wreathSize = 390;
local showPlant = ui.node('showPlant', ui.at(-350, 10), [
  ui.rays('rays', ui.at(0, 20, 620), '#ffffffb0'),
  ui.image('m_imgFrame', ui.at(0, 30, wreathSize)),
  ui.pedestal('pedestal', ui.at(0, -142, 300, 118)),
  plants.wreathFigure('m_skeletonHero', ui.at(0, -26), wreathSize, 56, 1.7),
]) + ui.popIn();

local details = ui.panel('centerLabel', ui.at(268, 0, 756, 460), 'framed', [
  ui.label('m_textPlantName', ui.topLeft(296, 60, 512, 56), '', 38, { align: 'left', wrap: false }),
  plants.summonCost(ui.topRight(104, 60)),
  ui.node('propertyLabel', ui.alongTop(214, 236, 36), [
    ui.node('m_gdListAttr', ui.alongTop(60, 120), plants.attributeRows(338, function(i, place) plants.attributeValue(values[i], place)))
    + ui.grid([338, 56], 8, 2) + ui.with({ UIDynamicGoList: {} }),
    ui.well('skillWell', ui.alongBottom(54, 108)),
    ui.scrollView('m_goSkill', ui.alongBottom(54, 100, 18), ui.column(0, { stretch: true, padding: [0, 8, 0, 8] }), children=[
      ui.inkLabel('m_textSill', {}, '', 23, ui.paragraph { minSize: 0 }) + ui.fitHeight,
    ]),
  ]),
  ui.node('down', ui.alongBottom(76, 84, 36), [
    ui.node('m_gdListConsume', ui.left(206, 0, 412, 84), [], { UIDynamicGoList: { item: { template: 'item_res_num' } } })
    + ui.row(8, { alignment: [1, 0.5] }),
    ui.button('m_btnMaxLevel', buttonPlace, ui.term('Plants.MaxLevel'), 'grey') + ui.hidden,
    ui.button('m_btnLevelUp', buttonPlace, ui.term('Upgrade'), 'gold') + ui.holding([ui.redDot('m_goUpRed')]),
  ]),
]) + ui.slideIn(80, 0);

local catalogue = ui.node('m_btnCatalog', ui.at(-576, -160, 132, 132), [
  ui.image('medallion', ui.at(0, 10, 100), 'common/medallion'),
  ui.icon('icon', ui.at(0, 16, 68), 'book'),
  ui.pill('plate', ui.bottom(0, 20, 156, 40), 'plum', [ui.label('Text', ui.fill(10, 2, 10, 6), ui.term('Plants.Catalogue'), 22, { wrap: false })]),
]) + ui.clickable;

local stripPlace = ui.bottom(0, 98, 1322, 184);

ui.screen('UIPlantLevelUP', [
  ui.backdrop('backdrop', 'greenhouse'),
  ui.node('show', ui.at(0, 52), [showPlant, details, catalogue]),
  ui.panel('shelf', stripPlace, 'wood'),
  ui.scrollView('m_gdListPlant', stripPlace, ui.row(6, { padding: [12, 0, 12, 6] }), 'horizontal') + plants.cardList,
  ui.heading('heading', ui.term('Home.Plants')),
  ui.backButton('m_btnBack'),
])
