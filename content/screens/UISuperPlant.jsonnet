// A fully grown plant on loan for one battle.
local ui = import 'kit/ui.libsonnet';

local stat(name, index, icon, textName, words='') =
  ui.counter(name, ui.at(ui.spread(index, 3, 156), 0, 136, 52), icon, textName, 'icon', words);

ui.popup('UISuperPlant', [900, 520], ui.term('SuperPlant.Title'), [
  ui.node('getAward', ui.fill(), [
    ui.well('settlement', ui.topLeft(196, 216, 312, 300), 'plum', [
      ui.rays('rays', ui.at(0, 10, 290)),
      ui.glow('glow', ui.at(0, 10, 290)),
      ui.pedestal('pedestal', ui.at(0, -104, 230, 90)),
      ui.figure('m_skeletonHero', ui.at(0, -44)) + { scale: 0.82 } + ui.hidden,
    ]),
    ui.node('debrisGet', ui.topRight(282, 170), [ui.inkLabel('m_textGetLabel', ui.at(0, 0, 470, 190), '', 28)]),
    ui.node('preShow', ui.topRight(274, 322), [
      stat('hp', 0, 'heart', 'm_textLife'),
      stat('attack', 1, 'sword', 'm_textAttack'),
      stat('attackSpeed', 2, 'star', 'm_textSpeed', ui.term('Lv.10')),
    ]),
    ui.node('lottery', ui.bottom(0, 86), [
      ui.button('m_btnBack', ui.at(-170, 0, 280, 84), ui.term('Resource.Decline'), 'cream', 28),
      ui.videoButton('m_btnTry', ui.at(160, 0, 300, 84), ui.term('TryOne')),
    ]),
  ]),
], ribbon='gold')
