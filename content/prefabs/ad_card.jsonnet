// Stands where an ad would play, over everything else.
local ui = import 'kit/ui.libsonnet';

ui.solid('ad_card', ui.fill(), '#33243d', [
  ui.panel('screen', ui.at(0, 20, 720, 400), 'framed_plum', [
    ui.ribbon('title', ui.top(0, 6, 560, 92), ui.term('Ad.Title'), 'blue'),
    ui.icon('film', ui.at(-110, 30, 160), 'film'),
    ui.label('countdown', ui.at(110, 34, 180, 180), '3', 130),
    ui.icon('done', ui.at(110, 30, 150), 'tick'),
    ui.label('note', ui.bottom(0, 88, 620, 84), ui.term('Ad.Note'), 26),
  ]),
  ui.label('wait', ui.at(0, -240, 900, 60), ui.term('Ad.Wait'), 32),
  ui.label('earned', ui.at(0, -240, 900, 60), ui.term('Ad.Earned'), 32, { color: '#f2c144' }),
  ui.closeButton('close', ui.topRight(70, 66, 88)),
]) + ui.with({ Canvas: { overrideSorting: true, sortingOrder: 1000 } })
