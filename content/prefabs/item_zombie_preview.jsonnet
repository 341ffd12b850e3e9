// A kind of zombie that the level sends, and how many.
local ui = import 'kit/ui.libsonnet';

ui.node('item_zombie_preview', ui.sized(78, 120), [
  ui.image('m_img', ui.at(0, 12)) + { scale: 0.72 },
  ui.label('m_textNum', ui.bottom(0, 14, 76, 30), '', 24, { wrap: false }),
], { ItemZombiePreview: {} })
