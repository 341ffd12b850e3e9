// The talent screen: a potted beanstalk for each level, on a bench that scrolls sideways.
local ui = import 'kit/ui.libsonnet';

local quietButton = ui.with({ Button: { pressedLook: false } });
local band(y, height, margin=0) = { anchorMin: [0, 0.5], anchorMax: [1, 0.5], position: [0, y], size: [-2 * margin, height] };

ui.screen('UINewInboren', [
  ui.backdrop('backdrop', 'greenhouse'),
  ui.solid('m_btnBg', ui.fill(), '#33243d38') + quietButton,
  ui.panel('benchFront', band(-520, 320, -40), 'wood') + ui.tinted('#c8b4b4'),
  ui.panel('benchTop', band(-358, 56, -40), 'wood'),
  ui.node('root', band(-30, 690), [
    ui.node('m_loopList', ui.fill(), [ui.node('content')], {
      RecyclingList: { content: 'content', direction: 'horizontal', paddingStart: 24, paddingEnd: 24, margin: 60 },
      LoopList: { item: { template: 'item_inboren' } },
    }),
  ]) + quietButton + ui.slideIn(120, 0),
  ui.heading('heading', ui.term('Home.Talents')),
  ui.backButton('m_btnBack'),
])
