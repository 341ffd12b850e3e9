// The tip of a piece of equipment: one card, or two to compare.
local ui = import 'kit/ui.libsonnet';

ui.screen('UIEquipTips', [
  ui.maskButton(),
  ui.node('m_gdList', ui.at(0, -36, 920, 660), [], { UIDynamicGoList: { item: { template: 'item_equip_tip' } } }) + ui.column(14),
])
