// A zombie, with its origin between its feet. Its rectangle takes the size of its body, and the marks follow.
local ui = import 'kit/ui.libsonnet';
local units = import 'prefabs/units.libsonnet';

// A ball keeps this size; any other body is measured.
local ball = { size: [130, 120], pivot: [0.5, 0] };
local chest = { anchorMin: [0.5, 0.15], anchorMax: self.anchorMin };

ui.node('prefab_zombie', ball, [
  units.view('m_skeleton', ui.bottom() + ball),
  ui.node('m_goBullet', ui.bottom(), [ui.figure('m_skeletonBullet', {})]) + ui.hidden,
  units.mark('frost', ui.bottom()),
  units.mark('burn', ui.bottom()),
  units.mark('paralysis', chest),
  units.mark('freeze', ui.bottom()),
  units.mark('dizzy', ui.top(0, 20)),
], { ItemZombie: {} })
