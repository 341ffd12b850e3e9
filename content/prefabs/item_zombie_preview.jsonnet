// A kind of zombie that the level sends, and how many.
local ui = import 'kit/ui.libsonnet';

ui.node('item_zombie_preview', ui.sized(78, 136), [
  ui.image('m_img', ui.at(0, 13)) + { scale: 0.82 },
  ui.inkLabel('m_textNum', ui.bottom(0, 16, 76, 28), '', 24, { wrap: false }),
], { ItemZombiePreview: {} })
