// The equipment screen: the hero between the six slots, over the totals, and the bag.
local equipment = import 'kit/equipment.libsonnet';
local ui = import 'kit/ui.libsonnet';

// What an empty slot hints at, in the order of the slots.
local ghosts = ['popper', 'hat', 'apron', 'gloves', 'boots', 'charm'];

local slot(i) = equipment.cell('slot', ui.at(if i < 3 then -276 else 276, -ui.spread(i % 3, 3, 136)), [
  ui.picture('ghost', ui.fill(18), 'equip/' + ghosts[i]) + ui.tinted('#33243d90'),
  ui.icon('icon', ui.bottomRight(26, 26, 32), 'plus'),
]) + ui.clickable;

local total(i) = ui.well('total', ui.sized(316, 48), 'cream', [
  ui.picture('icon', ui.left(26, 0, 40), 'common/zw_zb_zb_tb' + (i + 1)),
  ui.inkLabel('type', ui.fill(54, 2, 100, 2), '', 20, ui.leftAligned { wrap: false }),
  ui.inkLabel('num', ui.alongRight(56, 88), '', 24, ui.rightAligned { wrap: false }),
]);

local show = ui.node('equipShow', ui.fill(), [
  ui.glow('glow', ui.at(0, 120, 520), '#ffe9a0a0') + ui.pulse(1.08, 1.6),
  ui.pedestal('pedestal', ui.at(0, -62, 320, 116)),
  ui.figure('m_skeletonHero', ui.at(-16, -40), 'hero') + { scale: 0.8 },
  ui.fixedList('m_gListEquip', ui.at(0, 112), [slot(i) for i in std.range(0, 5)]),
  ui.panel('board', ui.alongBottom(99, 198)),
  ui.fixedList('m_gListAttrs', ui.alongBottom(103, 156), [total(i) for i in std.range(0, 4)]) + ui.grid([316, 48], 6, 2),
]);

equipment.shed('UIEquip', ui.term('Home.Equipment'), show, [
  ui.button('m_btnCompose', ui.bottom(-132, 76, 250, 84), ui.term('Gear.Combine'), 'gold', 28),
  ui.button('m_btnWear', ui.bottom(132, 76, 250, 84), ui.term('Gear.WearBest'), 'green', 28),
], 128)
