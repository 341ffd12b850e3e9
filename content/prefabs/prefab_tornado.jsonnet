// Its origin is on the ground.
local ui = import 'kit/ui.libsonnet';

ui.figure('prefab_tornado', {}, 'effect_tornado', 'animation')
