// The synthesis screen: three materials feed the piece above them.
local equipment = import 'kit/equipment.libsonnet';
local ui = import 'kit/ui.libsonnet';

local step = 170;
local material(i) = equipment.cell('material', ui.at(ui.spread(i, 3, step)), [ui.icon('icon', ui.at(0, 0, 52), 'plus')]) + ui.clickable;

local target = equipment.cell('m_goTarget', ui.at(0, 170), [ui.icon('icon', ui.at(0, 0, 60), 'question')]) + { scale: 1.3 }
               + ui.holding([ui.figure('m_skeletonSync', ui.at(), 'effect_synthesis', 'ani1') + ui.hidden]);

local bench = ui.panel('equipSyn', ui.fill(), 'framed_plum', [
  ui.rays('rays', ui.at(0, 170, 250), '#ffe9a070'),
  ui.glow('glow', ui.at(0, 170, 300), '#ffe9a080') + ui.pulse(1.1, 1.2),
  ui.image('hoses', ui.at(0, 60, 400, 120), 'common/synthesis_hoses'),
  ui.fixedList('m_gListMaterial', ui.at(0, -50), [material(i) for i in std.range(0, 2)]),
  ui.label('hint', ui.at(0, -148, 620, 60), ui.term('Gear.CombineHint'), 24),
  ui.button('m_btnCompose', ui.bottom(0, 82, 300, 88), ui.term('Gear.Combine'))
  + ui.holding([ui.spentFace('waiting', ui.term('Gear.Combine'))]),
  target,
]);

equipment.shed('UIEquipSyn', ui.term('Gear.Workbench'), bench, [ui.button('m_btnOneKey', ui.bottom(0, 74)) + ui.hidden], 32)
