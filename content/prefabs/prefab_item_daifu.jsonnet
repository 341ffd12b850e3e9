// The hero, with the origin between the feet. All of it is drawn at double size, for a holder at scale 0.5.
local ui = import 'kit/ui.libsonnet';

ui.figure('prefab_item_daifu', {}, 'hero') + ui.holding([
  ui.bar('zw_zb_rxt1', ui.at(0, -56, 120, 28), 'm_imgFill', 'gold') + { scale: 2 },
  ui.image('m_goHit', ui.at(120, 440, 192), 'common/mark_combo') + ui.hidden,
])
