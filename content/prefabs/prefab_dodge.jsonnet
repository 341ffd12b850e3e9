// Rises over a unit that has dodged a hit.
local ui = import 'kit/ui.libsonnet';

ui.node('prefab_dodge', {}, [ui.image('mark', ui.at(0, 50, 84, 64), 'common/mark_dodge')])
