// The piece that a synthesis has made, in the limelight. A tap anywhere closes it.
local equipment = import 'kit/equipment.libsonnet';
local ui = import 'kit/ui.libsonnet';

local piece = equipment.frame('m_imgBg', ui.at(0, 10) + { scale: 1.7 }, [
  equipment.icon('m_imgIcon'),
  equipment.badge('m_imgstageBg', 'm_textStage'),
]);

ui.screen('UIEquipSyncSucc', [
  ui.maskButton() + ui.tinted('#1d1226e8'),
  ui.node('root', ui.at(), [ui.node('levelUp', ui.at(), [ui.node('node', ui.at(), [
    ui.node('show', ui.at(0, 10), [
      ui.rays('rays', ui.at(0, 0, 620)),
      ui.glow('glow', ui.at(0, 0, 460)) + ui.pulse(),
      ui.figure('m_skeleton', ui.at(), 'effect_synthesis', 'shine'),
    ]),
    ui.ribbon('title', ui.at(0, 210), ui.term('Gear.Combined'), 'green'),
    piece + ui.bob(),
    ui.card('plate', ui.at(0, -170, 736, 96), 'gold', [equipment.namePlate('inside', ui.fill(10, 10, 10, 14))]),
    equipment.name('m_textName', ui.at(0, -168, 672, 56), 34),
    ui.label('hint', ui.at(0, -270, 600, 40), ui.term('Gear.TapToClose'), 24) + ui.pulse(1.05),
  ])])]),
])
