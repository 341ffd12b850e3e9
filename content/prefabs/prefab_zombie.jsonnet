// A zombie, with its origin between its feet. The code fits its rectangle and the marks to its body.
local ui = import 'kit/ui.libsonnet';
local units = import 'prefabs/units.libsonnet';

// A ball keeps this size; any other body is measured.
local ball = { size: [130, 120], pivot: [0.5, 0] };

ui.node('prefab_zombie', ball, [
  // It starts with its front half already on the screen.
  units.view('m_skeleton', ui.bottom() + ball) + ui.emerging,
  ui.node('m_goBullet', ui.bottom(), [ui.figure('m_skeletonBullet', {})]) + ui.hidden,
  units.mark('frost', ui.bottom()),
  units.mark('burn', ui.bottom()),
  units.mark('paralysis', ui.bottom()),
  units.mark('freeze', ui.bottom()),
  units.mark('dizzy', ui.top(0, 20)),
], { ItemZombie: {} })
