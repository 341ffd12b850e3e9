// What the templates of the battle's units share.
local ui = import 'kit/ui.libsonnet';

{
  // A looping effect that shows while the unit is under it.
  mark(name, place): ui.figure(name, place, 'effect_' + name, 'animation') + ui.hidden,
  // A view that code gives its figure, and then shows.
  view(name, place={}): ui.figure(name, place) + ui.hidden,
}
