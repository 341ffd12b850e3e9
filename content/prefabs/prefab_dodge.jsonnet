// Rises over a unit that has dodged a hit, clear of the bursts of the shots that did not miss.
local ui = import 'kit/ui.libsonnet';

ui.node('prefab_dodge', {}, [ui.image('mark', ui.at(0, 136, 84, 64), 'common/mark_dodge')])
