// A level's beanstalk: three talents up the stem, and the multiplier as its flower. Heights are from the foot of the cell.
//
// A tip hangs under what was tapped and keeps within the cell, so that nothing drawn later covers it.
local ui = import 'kit/ui.libsonnet';

local width = 280;
local heights = [274, 380, 486];
local flowerHeight = 596;

local line(name, words, colour) =
  ui.inkLabel(name, ui.sized(width - 40, 0), words, 20, { color: colour, minSize: 0 }) + ui.fitHeight;

local tip(name) = ui.node(name, ui.at(0, -44), [
  ui.image('layout', ui.at(0, 0, width - 4, 0) + { pivot: [0.5, 1] }, 'common/bubble', [
    ui.image('tail', ui.top(0, -6, 48, 40) + { rotation: 180 }, 'common/bubble_tail') + ui.unplaced,
    line('desc', ui.term('NotOpen'), ui.colours.ink),
    line('tip', ui.term('LevelNeedDonPre'), ui.colours.berry.shade) + ui.hidden,
    line('limit', '', ui.colours.berry.shade) + ui.hidden,
    ui.pill('over', ui.sized(190, 44), 'green', [ui.label('Text', ui.fill(14, 2, 14, 6), ui.term('Talents.Learned'), 22)]) + ui.hidden,
    ui.costButton('freeBtn', ui.sized(200, 72), 'coin', '', 'gold', 28, 'cost') + ui.hidden,
  ]) + ui.column(6, { padding: [16, 18, 16, 22] }) + ui.fitHeight + ui.with({ Button: { pressedLook: false } }),
]) + ui.hidden;

local talent(height) = ui.node('talent', ui.bottom(0, height, 104), [
  ui.node('next', ui.at(), [
    ui.glow('glow', ui.at(0, 0, 230)),
    ui.image('ring', ui.at(0, 0, 108), 'common/circle') + ui.tinted('#ffd84a') + ui.pulse(1.14, 0.5),
  ]) + ui.hidden,
  ui.image('zw_tf_jn1', ui.at(0, 0, 104)),
  ui.pill('plate', ui.at(-90, 0, 88, 42)),
  ui.label('effect', ui.at(-90, 2, 72, 34), '', 22, { wrap: false }),
  ui.figure('ske1', ui.at(), 'effect_talent', '1') + ui.hidden,
  tip('tips'),
]) + ui.clickable;

local rate(height) = ui.image('bar', ui.bottom(86, height, 76, 40), 'common/bar_back', [
  ui.image('fill', ui.fill(4), 'common/bar_gold', [], { fillAmount: 0 }),
  ui.label('rate', ui.fill(8, 0, 8, 2), '', 20, { wrap: false }),
]) + ui.with({ CanvasGroup: {} });

local flower = ui.node('m_btnRateActive', ui.bottom(0, flowerHeight, 112, 108), [
  ui.image('bud', ui.at(0, 0, 120), 'common/talent_bud'),
  ui.image('m_goRateActive', ui.at(0, 0, 120), 'common/talent_flower') + ui.hidden,
  ui.figure('m_skeletonMulti', ui.at(), 'effect_multiplier', '2') + ui.hidden,
  tip('m_goRateTip'),
]) + ui.clickable;

ui.node('item_inboren', ui.sized(width, 690), [
  ui.node('proBg', ui.bottom(0, 350, 200, 480), [ui.image('m_imgProcess', ui.fill(), 'common/talent_stalk')]),
  ui.image('levelBg', ui.bottom(0, 92, 180, 136), 'common/talent_pot', [
    ui.label('m_textLevel', ui.at(0, -18, 112, 48), '', 34, { wrap: false }),
    ui.icon('lock', ui.at(0, 42, 60), 'lock'),
  ]),
  ui.fixedList('m_gListRate', ui.fill(), [rate(height) for height in heights]),
  ui.fixedList('m_gList', ui.fill(), [talent(height) for height in heights]),
  flower,
], { ItemInboren: {} })
