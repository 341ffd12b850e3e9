// The overlay. It takes no taps.
local ui = import 'kit/ui.libsonnet';

ui.screen('UITool', [
  ui.node('m_goClick') + ui.hidden,
  ui.node('m_goMask', ui.fill()) + ui.hidden,
  ui.panel('m_goTip', ui.at(), 'plum', [
    ui.label('text', ui.at(), '', 32, { minSize: 0 })
    + ui.with({ SizeFitter: { horizontal: true, vertical: true, maxWidth: 820 } }),
  ])
  + ui.row(0, { padding: [44, 22, 44, 28] }) + ui.fitWidth + ui.fitHeight + ui.hidden,
])
