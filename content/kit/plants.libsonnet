// What the screens that tell about plants and prizes share.
local ui = import 'kit/ui.libsonnet';

local attributes = [
  { row: 'item', icon: 'leaf', term: 'Plants.Race' },
  { row: 'item (1)', icon: 'sword', term: 'AttrAttack' },
  { row: 'item (2)', icon: 'clock', term: 'Plants.Interval' },
  { row: 'item (3)', icon: 'heart', term: 'AttrHp' },
];

// The room in front of the wreath that shows a plant's quality (the sprites zw_ty_pz<quality>), in shares of its
// width from its centre: up to `starsFrom`, a little short of its lowest stars, and `ringTo` to each side, a little
// inside its ring.
local wreath = { starsFrom: 0.3, ringTo: 0.38 };

local twinkles = [[-250, 110, 44], [236, 150, 56], [-205, -70, 30], [270, -40, 36], [-330, 20, 26], [340, 70, 24]];

{
  // Race, attack, interval and health, for a layout to place. `value(index, place)` makes a row's figure.
  attributeRows(width, value): std.mapWithIndex(function(i, attribute) ui.well(attribute.row, ui.sized(width, 56), 'cream', [
    ui.icon('icon', ui.left(32, 0, 42), attribute.icon),
    ui.inkLabel('caption', ui.fill(60, 4, width / 2 - 12), ui.term(attribute.term), 22, { align: 'left', wrap: false, color: ui.colours.softInk }),
    value(i, ui.fill(width / 2 + 14, 4, 14)),
  ]), attributes),
  attributeValue(name, place): ui.inkLabel(name, place, '', 26, { align: 'right', wrap: false }),

  summonCost(place): ui.node('summonCost', place, [ui.counter('zw_zd_dk3', ui.at(0, 0, 136, 52), 'sun', 'm_textCost')]),

  // A ground dark enough for every quality colour, and the style of a label on it.
  slate(name, place): ui.patch(name, place, '#241a2c'),
  onSlate: { outlineWidth: 0 },

  cardList: ui.with({ UIDynamicGoList: { item: { template: 'item_show_plant' }, content: 'view/content' } }),

  // A plant's figure standing in front of a wreath of width `size`, whose centre is `rise` above the figure's place.
  // Whatever the plant, it stays under the wreath's stars and within its ring: a figure that would reach further
  // is drawn smaller, its feet kept where they are.
  wreathFigure(name, place, size, rise, scale, figure=null):
    ui.figure(name, place { size: [2 * wreath.ringTo * size / scale, 2 * (rise + wreath.starsFrom * size) / scale] }, figure)
    + { scale: scale } + ui.with({ SkeletonView+: { fit: true } }),

  // A prize in a blaze of light, which a tap anywhere closes. `light` is the place of its source.
  celebration(name, title, ribbon, light, children): ui.screen(name, [
    ui.maskButton() + ui.tinted('#1d1226fa'),  // dark enough for texts with no panel under them
    ui.node('root', ui.at(), [
      ui.node('light', light, [ui.rays('rays', ui.at(0, 0, 860)), ui.glow('glow', ui.at(0, 0, 560))] + std.mapWithIndex(
        function(i, spot) ui.image('twinkle', ui.at(spot[0], spot[1], spot[2]), 'common/sparkle') + ui.pulse(0.3, 0.5 + 0.11 * i),
        twinkles,
      )) + ui.popIn(0, 0.2),
    ] + children + [
      ui.ribbon('title', ui.at(0, 238), ui.term(title), ribbon) + ui.popIn(),
      ui.label('hint', ui.at(0, -342, 700, 36), ui.term('Gear.TapToClose'), 22, { color: ui.colours.cream.shade }) + ui.fadeIn(0.6),
    ]),
  ]),
}
