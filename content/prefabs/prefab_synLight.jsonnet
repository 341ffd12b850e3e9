// The light in which two plants become one.
local ui = import 'kit/ui.libsonnet';

ui.figure('prefab_synLight', {}, 'effect_merge', '')
