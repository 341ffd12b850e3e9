// Any shot. Its skill names the sprite and the figure of the hit.
local ui = import 'kit/ui.libsonnet';
local units = import 'prefabs/units.libsonnet';

ui.image('prefab_bullet', {}, null, [units.view('m_skeleton')])
