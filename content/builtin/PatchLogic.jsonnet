// The resource-update screen. It must show before the game's own package is up to date.
local ui = import 'kit/ui.libsonnet';

local version(name, textName, x, icon) = ui.pill(name, ui.at(x, 60, 270, 56), 'plum', [
  ui.icon('icon', ui.left(20, 0, 64), icon),
  ui.label(textName, ui.fill(60, 2, 18, 6), '', 24, { wrap: false }),
]);

ui.screen('PatchLogic', [
  ui.solid('ground', ui.fill(), '#3f9b57') + ui.blocking,
  ui.node('UI', ui.fill(), [
    ui.glow('glow', ui.at(0, 200, 1300), '#c2ee9a90'),
    ui.rays('rays', ui.at(0, 200, 1100), '#ffe9a0a0'),
    ui.picture('logo', ui.at(0, 236, 200), 'common/app_icon'),
    ui.ribbon('title', ui.at(0, 96, 420, 92), 'Hedgerow'),
    ui.panel('m_goUpdate', ui.at(0, -120, 820, 290), 'framed', [
      version('m_goCurrentVersion', 'm_textVersion', -210, 'leaf'),
      ui.icon('arrow', ui.at(0, 60, 56), 'arrow_right'),
      version('m_goRemoteVersion', 'm_textRemoteVersion', 210, 'globe'),
      ui.inkLabel('m_textDesc', ui.at(0, -12, 720, 44), '', 28),
      ui.well('trough', ui.at(0, -72, 690, 40)),
      ui.bar('m_goProcess', ui.at(0, -72, 690, 40), 'm_imgProcess', 'green', { fillAmount: 0 }) + ui.hidden,
      ui.node('update', ui.at(0, -72), [ui.label('m_textProcess', ui.at(0, 0, 400, 36), '', 22)]),
    ]),
  ]),
])
