// A little of everything that the engine draws.
local lane = import 'kit/lane.libsonnet';
local ui = import 'kit/ui.libsonnet';

local line = (import 'text/keys.jsonnet').PassPreNeed;
local cell(x, children) = ui.node('cell', ui.at(x, lane.groundY + 55), [lane.soil('soil')] + children);

ui.node('showcase', {}, [
  lane.backdrop('lane'),
  cell(-532, [ui.figure('radish', ui.at(), 'plant_radish', 'attack')]),
  cell(-400, [ui.figure('radish', ui.at(), 'plant_radish')]),
  cell(-268, []),
  ui.figure('pothead', ui.at(-130, lane.groundY), 'zombie_pothead', 'move'),
  ui.button('button', ui.at(-340, -260), ui.term('Upgrade')),
  ui.panel('panel', ui.at(310, 0, 640, 640), 'framed', [
    ui.scrollView('list', ui.fill(30), ui.column(8), 'vertical', [
      ui.card(language, ui.sized(570, 68), 'cream', [ui.inkLabel('line', ui.fill(16, 6, 16, 10), line[language])])
      for language in std.objectFields(line)
    ]),
  ]),
], { Canvas: {}, CanvasScaler: {} })
