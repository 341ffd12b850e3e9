// A kind of zombie that the level sends, and how many.
local ui = import 'kit/ui.libsonnet';

ui.node('item_zombie_preview', ui.sized(78, 104), [
  ui.image('m_img', ui.at(0, 8)) + { scale: 0.66 },
  ui.label('m_textNum', ui.bottom(0, 14, 76, 30), '', 24, { wrap: false }),
], { ItemZombiePreview: {} })
