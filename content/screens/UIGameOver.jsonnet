// The result of a battle, under the top bar.
local ui = import 'kit/ui.libsonnet';

// The middle star stands higher and larger.
local starPlace(i) = ui.at(ui.spread(i, 3, 280), if i == 1 then 8 else 0, if i == 1 then 136 else 112) + { rotation: ui.spread(i, 3, -10) };
local starDelay(i) = 0.35 + 0.3 * i;
local starRow = ui.top(0, 128);
local plateDrop = 108;
local platePlace(i) = ui.at(ui.spread(i, 3, 280), -plateDrop, 272, 76);

// A condition's text is white until it is met and then a dark green, so its star brings a light plate along.
local socket(i) = ui.node('socket', {}, [ui.icon('star', starPlace(i), 'star_empty'), ui.well('plate', platePlace(i), 'plum')]);
local earnedStar(i) = ui.node('star' + (i + 1), {}, [
  ui.node('shine', starPlace(i), [
    ui.rays('rays', ui.fill(-60)),
    ui.glow('glow', ui.fill(-44)),
    ui.icon('star', ui.fill(), 'star'),
    ui.image('sparkle', ui.topRight(10, 14, 44), 'common/sparkle') + ui.pulse(0.4, 0.5 + 0.1 * i),
  ]) + ui.popIn(starDelay(i), 0),
  ui.card('plate', platePlace(i)),
]);

local condition(i, words='') =
  ui.label('m_textCondition' + (i + 1), ui.at(ui.spread(i, 3, 280), 2, 244, 54), words, 23, { outlineWidth: 0 });
local conditions = ui.node('zw_zd_zd2_sl_dk2', {}, [
  condition(0, ui.term('Result.Cleared')),
  condition(1),
  condition(2) + ui.holding([ui.node('zw_zd_zd2_sl_ty2', {}, [ui.node('m_goSunActive')])]),
]);

local settlement = ui.dialog('settlement', ui.at(0, -52, 940, 580), ui.term('Result.Won'), [
  ui.node('sockets', starRow, std.makeArray(3, socket)),
  ui.fixedList('m_gListStar', starRow, std.makeArray(3, earnedStar)),
  ui.node('showLabel', ui.top(0, 128 + plateDrop), [conditions]),
  ui.well('getAward', ui.top(0, 356, 864, 144), 'plum', [
    ui.node('m_gdListReward', ui.fill(), [], { UIDynamicGoList: { item: { template: 'item_reward' } } }) + ui.row(8) + ui.popIn(0.5, 0),
  ]),
  ui.videoButton('m_btnDouble', ui.bottom(-180, 92, 320, 92), ui.term('Result.Double')),
  ui.button('m_btnGet', ui.bottom(180, 92, 320, 92), ui.term('Result.Collect'), 'green', 34) + ui.pulse(1.04),
  ui.iconButton('m_btnShare', ui.bottomRight(70, 92), 'share') + ui.hidden,
], 'framed_plum', 'gold');

local win = ui.node('m_goWin', ui.fill(), [
  // The mask forfeits the rewards, so the last taps of the fight must not reach it.
  ui.node('shield', ui.fill(), [], { Image: { raycastTarget: true } }) + ui.getAway(0, 4000, 1.5),
  ui.rays('rays', ui.at(0, 0, 1300), '#ffe9a066'),
  settlement,
]) + ui.hidden;

local lose = ui.node('m_goLose', ui.fill(), [
  ui.dialog('beStonger', ui.at(0, -30, 720, 520), ui.term('Result.Lost'), [
    ui.figure('zombie', ui.top(-190, 274), 'zombie_pothead', 'move') + { scale: 0.85 },
    ui.inkLabel('advice', ui.top(100, 175, 400, 170), ui.term('Result.Advice'), 28),
    ui.well('iconLine', ui.bottom(0, 130, 640, 180), 'cream', [
      ui.featureButton('m_btnLvUp', ui.at(-225), 'plants', ui.term('Upgrade')),
      ui.featureButton('m_btnInborn', ui.at(-70), 'talents', ui.term('Result.Talents')),
      ui.button('m_btnAgain', ui.at(165, 0, 270, 100), ui.term('Result.Retry'), 'green', 34),
    ]),
  ]),
  ui.label('hint', ui.at(0, -328, 900, 40), ui.term('Result.Leave'), 24) + ui.fadeIn(0.6),
]) + ui.hidden;

ui.screen('UIGameOver', [ui.maskButton(), ui.node('root', ui.fill(), [lose, win])])
