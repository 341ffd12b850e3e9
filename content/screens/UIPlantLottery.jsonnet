// The draws. The tutorial frames the common buttons and the equipment tab as soon as the screen is there, so
// those have no entrance that moves them.
local plants = import 'kit/plants.libsonnet';
local ui = import 'kit/ui.libsonnet';

local fading = ui.with({ CanvasGroup: {} });

local column(name, x, title, look, children) = ui.node(name, ui.at(x, 0, 500, 250), [
  ui.panel('plate', ui.fill(4, -6, 4, 0)),
  plants.slate('slate', ui.alongTop(69, 86, 14)),
  ui.pill('title', ui.top(0, -2, 264, 48), look, [ui.label('Text', ui.fill(18, 2, 18, 6), ui.term(title), 26, { wrap: false })]),
] + children);

local promise(name, words='') = ui.label(name, ui.alongTop(69, 80, 20), words, 22, plants.onSlate);
local price(icon, textName) = ui.node('consumeNum', ui.bottom(0, 116, 240, 40), [
  ui.icon('icon', ui.sized(38), icon),
  ui.inkLabel(textName, {}, '', 26, { wrap: false, minSize: 0 }) + ui.fitWidth,
]) + ui.row(8);
local buttonPlace = ui.bottom(0, 56, 260, 76);

// `kind` is as it stands in the names of the controls.
local common(kind, button, dot) = column('common', -250, 'Draw.Common', 'green', [
  promise('m_text' + kind + 'Remain1'),
  price('diamond', 'm_textCost' + kind),
  ui.button(button, buttonPlace, ui.term('Draw.Draw'), 'gold') + ui.holding([ui.redDot(dot)]),
]);

local golden(kind, button) = column('golden', 250, 'Draw.Gold', 'gold', [
  promise('m_text' + kind + 'Remain2'),
  price('film', 'videos'),
  ui.videoButton(button, buttonPlace, ui.term('Draw.Draw')),
]);

local king = column('m_goKing', 333, 'Draw.King', 'berry', [
  promise('promise', ui.term('Draw.KingPromise')),
  price('film', 'videos'),
  ui.videoButton('m_btnKing', buttonPlace, textName='m_textKingPlantProcess'),
]) + ui.hidden;

local columnsPlace = ui.bottom(0, 139, 1000, 250);

// The bench stands on the backdrop's floor, whatever the window's height.
local page(name, place, showName, figure, columns) = ui.node(name, ui.fill(), [
  ui.backdrop('backdrop', place),
  ui.figure(showName, { anchorMin: [0.5, 0.12], anchorMax: [0.5, 0.12], position: [0, 235] }, figure, 'ani1'),
  columns + fading,
]);

local tab(name, y, feature, term, children=[]) = ui.card(name, ui.at(0, y, 148, 156), 'plum', [
  ui.card('state', ui.fill(), 'gold') + ui.hidden,
  ui.image('icon', ui.at(0, 20, 104), 'common/feature_' + feature),
  ui.label('Text', ui.alongBottom(30, 36, 10), ui.term(term), 24, { wrap: false }),
] + children) + ui.clickable;

ui.screen('UIPlantLottery', [
  page('obj1', 'greenhouse', 'm_skeleton1', 'effect_draw_plant', ui.fixedList('m_gListLottery', columnsPlace, [
    common('Plant', 'm_btnCommon', 'm_goHotLottery'),
    golden('Plant', 'm_btnGold'),
    king,
  ]) + ui.row(0)),
  page('obj2', 'shed', 'm_skeleton2', 'effect_draw_equip', ui.node('m_goEquip', columnsPlace, [
    common('Equip', 'm_btnCommonEquip', 'm_goHotEquip'),
    golden('Equip', 'm_btnGoldEquip'),
  ])) + ui.hidden,
  ui.node('m_tab', ui.left(94, 80), [
    tab('plant', 84, 'draws', 'Home.Plants'),
    tab('equip', -84, 'equipment', 'Home.Equipment', [
      ui.patch('m_goLock', ui.fill(4), children=[ui.icon('lock', ui.at(0, 16, 64), 'lock')]),
    ]),
  ], { UITab: { tabButtons: ['plant', 'equip'], tabObjs: ['../obj1', '../obj2'] } }) + fading,
  ui.heading('heading', ui.term('Home.Draws')),
  ui.backButton('m_btnBack') + fading,
])
