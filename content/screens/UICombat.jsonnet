// The battle. What only the preparation needs slides in by its "begin" tween, and out again when the fight starts.
local lane = import 'kit/lane.libsonnet';
local ui = import 'kit/ui.libsonnet';

local laneWidth = 1334;
local cellCount = 8;
local cellX(index) = -400 + 132 * index;
local cellName(index) = if index == 0 then 'plantBox' else 'plantBox (' + index + ')';
local eachCell(make) = std.makeArray(cellCount, make);
local onTheGround = ui.at(0, lane.groundY);
local cellHeight = ui.at(0, 55);

local fromAbove(delay=0) = ui.slideIn(0, 300, delay);
local fromBelow = ui.slideIn(0, -380);

// Cells, zombies and bullets share one x axis. The soil is apart from the cells, so that no bed covers a plant.
local board = ui.node('m_goCombat', onTheGround, [
  ui.node('beds', cellHeight, eachCell(function(i) ui.node('bed', ui.at(cellX(i)), [lane.soil('soil')]))),
  ui.node('plantLayer', {}, [
    ui.fixedList('m_gListPlantBox', cellHeight, eachCell(function(i) ui.node(cellName(i), ui.at(cellX(i), 0, 132, 150)))),
  ]),
  ui.node('zombieLayer', {}, [ui.node('zombieLine')]),
  ui.node('bulletLayer', {}, [ui.node('m_goBulletLayer', ui.at(0, 0, laneWidth, 0))]),
]);

// The top row keeps clear of the top right corner, where the result screen brings back the top bar over this
// screen: the wave bar stands where the star conditions stood.
local topRowX = -156;

local waveBar = ui.bar('m_goZombieProcess', ui.top(topRowX, 54, 392, 40), 'm_imgZombieProcess', 'green', { fillOrigin: 'right', fillAmount: 0 })
                + ui.hidden + ui.appearing() + ui.holding([
  ui.icon('m_goFlag', ui.at(-192, 12, 64), 'flag'),
  ui.node('m_goZombieHead', ui.at(190), [ui.picture('zombie', ui.at(0, 4, 72, 78), 'zombie_body/zombie_pothead') + ui.bob(4, 0.4)]),
]);

// The code tells which cards are out of view by the content's x, which must be 0 at the start. The ninth card
// peeps in to show that there are more.
local peep = 40;
local sideMark(name, place, arrow) =
  ui.image(name, place, 'common/button_cream', [ui.icon('icon', ui.fill(8, 6, 8, 14), arrow)]) + ui.hidden + ui.pulse(1.15, 0.4);
local cardStrip = ui.panel('m_gdListPlantChoose', ui.at(85, -268, 1112, 204), 'wood', [
  ui.node('view', ui.left(16, 10, 1040 + peep, 224) + { pivot: [0, 0.5] }, [
    ui.node('content', ui.alongLeft(0, 0) + { pivot: [0, 0.5] }) + ui.row(0, { padding: [0, 20, peep, 0] }) + ui.fitWidth,
  ], { RectMask: {} }),
  sideMark('m_goTipLeft', ui.topLeft(14, 8, 52, 56), 'arrow_left'),
  sideMark('m_goTipRight', ui.topRight(14, 8, 52, 56), 'arrow_right'),
]) + fromBelow + ui.with({
  ScrollView: { content: 'view/content', direction: 'horizontal' },
  UIDynamicGoList: { item: { template: 'item_plant_choose' }, content: 'view/content' },
});

// It is put away at once for each preparation, where a tornado would be wasted.
local windButton = ui.image('m_btnWind', ui.bottomLeft(112, 76, 184, 116), 'common/button_blue', [
  ui.image('medallion', ui.at(0, 42, 88), 'common/medallion'),
  ui.icon('icon', ui.at(0, 42, 60), 'wind'),
  ui.label('Text', ui.at(0, -22, 160, 34), ui.term('Battle.Wind'), 26, { wrap: false }),
  ui.icon('film', ui.topRight(12, 8, 46), 'film'),
]) + ui.clickable + ui.hidden + ui.getAway(0, -200);

// Shallow, like the preview, to clear the tallest plants.
local plantTip = ui.panel('m_goPlantTip', ui.top(-247, 154, 800, 108), 'cream', [
  ui.card('plate', ui.left(108, 3, 192, 74), 'green'),
  ui.inkLabel('m_textName', ui.left(108, 5, 172, 58), '', 24),
  ui.scrollView('New ScrollView', ui.fill(216, 8, 14, 14), ui.column(0, { stretch: true }), 'vertical', [
    ui.inkLabel('m_textSill', ui.sized(570, 30), '', 20, ui.leftAligned { minSize: 0, lineSpacing: 0.86 })
    + ui.with({ SizeFitter: { vertical: true, minSize: [0, 86] } }),
  ]),
]) + ui.hidden + ui.appearing(0.92);

local sunBox = ui.panel('m_goSum', ui.at(-568, -268, 176, 204), 'plum', [
  ui.glow('glow', ui.top(0, 24, 150)),
  ui.icon('m_goSunIcon', ui.top(0, 24, 84), 'sun') + ui.spin(24),
  ui.label('m_textSum', ui.top(0, 90, 152, 50), '0', 40, { wrap: false, color: ui.colours.gold.light }),
  ui.image('m_btnAddSun', ui.bottom(0, 52, 144, 72), 'common/button_blue', [
    ui.icon('film', ui.at(-28, 4, 46), 'film'),
    ui.icon('plus', ui.at(28, 4, 42), 'plus'),
  ]) + ui.clickable,
]) + fromBelow;

// The panel is as wide as the button under it, and grows leftwards to hold up to six kinds.
local zombiePreview = ui.node('zombieUI', ui.topRight(262, 130, 492, 236), [
  ui.node('m_gdList', ui.alongTop(76, 152), [
    ui.panel('content', ui.topRight(0, 0, 300, 152) + { pivot: [1, 1] })
    + ui.row(0, { padding: [12, 4, 12, 12] }) + ui.with({ SizeFitter: { horizontal: true, minSize: [300, 0] } }),
  ], {
    ScrollView: { content: 'content', elastic: false },
    UIDynamicGoList: { item: { template: 'item_zombie_preview' }, content: 'content' },
  }),
  ui.costButton('m_btnStart', ui.bottomRight(150, 40, 300, 80), 'sword', ui.term('Battle.Start'), 'green', 38),
]) + fromAbove(0.1);

local condition(name, width, extras=[]) = ui.pill(name, ui.sized(width, 52), 'plum', [
  ui.label('text', ui.fill(42, 2, 14 + 34 * std.length(extras), 6), '', 22, { wrap: false }),
  ui.icon('star', ui.left(16, 3, 54), 'star'),
] + extras);
local starConditions = ui.node('upStar', ui.top(topRowX, 54, 620, 60), [
  ui.node('m_goTip'),
  ui.fixedList('m_gListCondition', ui.fill(), [
    condition('win', 140),
    condition('time', 256),
    condition('sun', 170, [ui.icon('sun', ui.right(28, 2, 36), 'sun')]),
  ]) + ui.row(18),
]) + fromAbove(0.05);

ui.screen('UICombat', [
  ui.node('battle', ui.fill(), [
    lane.backdrop('backdrop'),
    ui.node('node', ui.fill(), [
      // Under the board, so that it takes only the taps that no plant or coin wants.
      ui.node('m_btnClickLayer', ui.fill(), [], { Button: { pressedLook: false } }),
      board,
      lane.hedge('hedge'),
      waveBar,
    ]),
    // The hero is drawn at double size, and put at (180, -130) in here.
    ui.node('m_goDaifu', ui.at(-682, lane.groundY + 65) + { scale: 0.5 }, [], {
      TweenAnimation: { id: 'start_fight', kind: 'move', value: [-440, 0], from: true, relative: true, duration: 0.5, ease: 'outCubic' },
    }),
    cardStrip,
    ui.node('someBtn', ui.fill(), [ui.node('m_goCellLock'), ui.node('m_goRecycle'), windButton, plantTip]),
    ui.node('m_goGoldLayer', onTheGround),
  ]),
  sunBox,
  zombiePreview,
  starConditions,
  ui.backButton('m_btnBack'),
  ui.iconButton('m_btnPlantDraw', ui.topLeft(150, 56), 'book'),
  ui.counter('m_goMoney', ui.topRight(130, 54, 210, 56), 'coin', 'm_textGoldNum', 'm_goGold') + ui.hidden + ui.appearing(),
])
