// A reward of the level pass. Its milestone is at the left end, and its stretch of track leads to the next.
local pass = import 'kit/pass.libsonnet';
local ui = import 'kit/ui.libsonnet';

local slab = ui.sized(176, 72);

// In the order of RewardStatus.
local states = [
  ui.inkLabel('done', ui.at(0, 10, 176, 40), ui.term('Pass.Claimed'), 24, { color: ui.colours.softInk }),
  ui.image('lock', slab, 'common/button_grey', [ui.icon('icon', ui.at(0, 4, 42), 'lock')]),
  // The tap goes through to m_btnGain, which takes in the frame as well.
  ui.image('ready', slab, 'common/button_green', [ui.label('Text', ui.fill(14, 6, 14, 14), ui.term('Pass.Claim'), 26)]) + ui.pulse(1.05),
  ui.againButton('m_btnAgain', ui.sized(296, 72), 22),
];

ui.node('item_summer_item', ui.sized(160, 520), pass.stretch + [
  ui.node('m_goItem', ui.left(0, 150), [
    ui.image('m_imgFrame', ui.at(0, 40, 112), null, [
      ui.rays('m_goLight', ui.at(0, 0, 230), ui.colours.gold.base),
      ui.image('face', ui.fill()),
      ui.picture('m_imgIcon', ui.at(0, 4, 84)),
      ui.label('m_textCount', ui.alongBottom(22, 32, 10), '', 26, ui.rightAligned { wrap: false }),
      ui.patch('m_goDone', ui.fill(2), '#33243d66', [ui.icon('tick', ui.at(0, 14, 64), 'tick')]),
      ui.node('m_btnGain', ui.at(0, -40, 176, 192), [], { Button: {} }),
    ]),
    ui.fixedList('m_gListState', ui.at(0, -58), states),
  ]),
  ui.icon('point', ui.left(0, 4, 88), 'star')
  + ui.holding([ui.label('m_textStar', ui.at(0, -4, 64, 34), '', 24, { wrap: false })]),
], { ItemSummerItem: {} })
