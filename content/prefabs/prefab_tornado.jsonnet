// Its origin is on the ground. The zombies that it carries show through it.
local ui = import 'kit/ui.libsonnet';

ui.figure('prefab_tornado', {}, 'effect_tornado', 'animation')
+ { components+: { SkeletonView+: { color: '#ffffffb8' } } }
