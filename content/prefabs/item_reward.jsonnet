// One reward of a won battle.
local ui = import 'kit/ui.libsonnet';

ui.node('item_reward', ui.sized(112), [
  ui.image('m_imgFrame', ui.fill()),
  ui.picture('m_imgIcon', ui.at(0, 6, 84)),
  ui.label('m_textNum', ui.bottom(0, 22, 92, 32), '', 26, ui.rightAligned { wrap: false }),
], { ItemReward: {} })
