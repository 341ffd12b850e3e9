// Six days in two rows, and the seventh, with its plant, standing tall beside them.
local plants = import 'kit/plants.libsonnet';
local ui = import 'kit/ui.libsonnet';
local items = import 'tables/ItemCfg.jsonnet';
local days = import 'tables/LoginRewards.jsonnet';

local rewardOf(day) = [item for item in items if item.id == day.Reward[0]][0];

local wreathSize = 250;

// `prize` stands on the wreath "pz", which only a plant is given. The tick of a signed day stands clear of the
// prize, of the wreath and of the texts, and within the card's rim, which the brackets of "choose" overlap at
// the corners.
local dayCard(day, place, look, prize, tick, backing=[]) = ui.card('day' + day.id, place, look, [
  ui.card('choose', ui.fill(), 'green', [ui.image('frame', ui.fill(-10), 'common/select')]) + ui.hidden,
] + backing + [
  ui.node('none', ui.fill(), [
    ui.node('namePz', ui.fill(), [
      ui.image('pz', ui.at(0, 0, wreathSize)),
      ui.label('name', ui.alongBottom(34, 40, 14), '', 30, { wrap: false }),
    ]),
    prize,
  ]),
  ui.patch('end', ui.fill(3), '#7a503866') + ui.hidden,
  ui.pill('day', ui.top(0, 16, 132, 40), 'plum', [ui.label('Text', ui.fill(10, 2, 10, 6), ui.term('Sign.Day' + day.id), 22)]),
  ui.tickBadge('signed', tick) + ui.hidden,
]) + ui.clickable;

local smallDay(i) =
  local item = rewardOf(days[i]), place = ui.at(-342 + i % 3 * 200, if i < 3 then 96 else -96, 184, 176);
  dayCard(days[i], place, 'cream', ui.picture('icon', ui.at(0, 4, 92), item.bundleName + '/' + item.Icon), ui.right(22, 0));

local lastDay = dayCard(
  days[6],
  ui.at(300, 0, 268, 368),
  'gold',
  plants.wreathFigure('icon', ui.at(0, -20), wreathSize, 20, 1.15, rewardOf(days[6]).Icon),
  ui.topRight(32, 32),
  [ui.rays('rays', ui.at(0, 0, 260), ui.colours.white)],
);

local buttons = [
  ui.button('m_btnSign', ui.sized(280, 84), ui.term('Sign.Sign')) + ui.holding([ui.spentFace('complete', ui.term('Sign.Complete'))]),
  ui.againButton('m_btnAgain', {}),
];

// The dialog's own row centres whichever buttons are shown.
local dialog = ui.dialog('root', ui.at(0, -40, 980, 600), ui.term('Sign.Title'), [
  ui.well('well', ui.top(0, 274, 908, 404)),
  ui.fixedList('m_gList', ui.top(0, 274), std.makeArray(6, smallDay) + [lastDay]),
  ui.inkLabel('hint', ui.bottom(0, 74, 860, 44), ui.term('Sign.Hint'), 26, { color: ui.colours.softInk }),
  ui.node('m_goAllGet') + ui.hidden,
  ui.closeButton('m_btnBack'),
]);

ui.screen('UISign', [
  ui.dimmer(),
  dialog + ui.row(24, { alignment: [0.5, 0], padding: [0, 0, 0, 32] })
  + { children: [child + ui.unplaced for child in super.children] + buttons },
])
