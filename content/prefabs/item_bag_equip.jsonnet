// A cell of the equipment bag.
local equipment = import 'kit/equipment.libsonnet';
local ui = import 'kit/ui.libsonnet';

ui.node('item_bag_equip', ui.sized(112), [
  ui.image('m_imgBg', ui.fill()),
  equipment.icon('m_imgIcon'),
  equipment.badge('m_imgStrBg', 'm_textLv'),
  ui.label('m_textCount', ui.alongBottom(22, 34, 10), '', 26, ui.rightAligned { wrap: false }),
  ui.patch('m_goMask', ui.fill()) + ui.hidden,
], { ItemBagEquip: {} }) + ui.clickable
