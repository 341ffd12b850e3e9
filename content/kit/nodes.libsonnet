// Nodes that only show something: groups, pictures, surfaces, texts, bars and figures.
local colours = import 'kit/palette.libsonnet';
local places = import 'kit/places.libsonnet';

local make(name, usualSize, place, components, children=[]) =
  { name: name, size: usualSize, components: components, children: children } + place;

local picture(sprite, fields) = { Image: (if sprite == null then {} else { sprite: sprite }) + fields };
local image(name, place, sprite=null, children=[], fields={}) = make(name, [96, 96], place, picture(sprite, fields), children);
local surface(kind, usual) = function(name, place, look=usual, children=[]) image(name, place, 'common/' + kind + '_' + look, children);

local text(name, place, words, size, style) = make(name, [240, size * 1.5], place, {
  Text: (if std.isString(words) then { text: words } else words) + { fontSize: size, minSize: std.min(size, 16) } + style,
});
local label(name, place, words='', size=28, fields={}) =
  text(name, place, words, size, { outlineWidth: if size < 26 then 3 else if size < 44 then 4 else 5 } + fields);

{
  // Additions to a node.
  hidden: { active: false },
  with(components): { components+: components },
  holding(children): { children+: children },
  tinted(colour): { components+: { Image+: { color: colour } } },
  blocking: { components+: { Image+: { raycastTarget: true } } },  // presses stop at this image

  node(name, place={}, children=[], components={}): make(name, [0, 0], place, components, children),

  // A sprite stretched to its place, or nine-sliced if it has borders. Leave the sprite out when code sets it.
  image: image,
  // A sprite that keeps its shape.
  picture(name, place, sprite=null, children=[]): image(name, place, sprite, children, { preserveAspect: true }),
  // One of art/common/icons.jsonnet: 'coin', 'sun', 'lock'...
  icon(name, place, icon): make(name, [48, 48], place, picture('common/icon_' + icon, { preserveAspect: true })),
  solid(name, place, colour, children=[]): image(name, place, null, children, { mode: 'solid', color: colour }),
  // A plain rounded patch, as behind a row of figures or over a locked card.
  patch(name, place, colour='#33243d99', children=[]): image(name, place, 'common/rounded', children, { color: colour }),

  // Surfaces, each (name, place, look, children).
  panel: surface('panel', 'cream'),  // cream, wood, plum, framed, framed_plum (the frame is 20 thick)
  well: surface('well', 'cream'),  // sunk into a panel of the same look: cream, wood, plum
  card: surface('card', 'cream'),  // cream, gold, green, plum
  pill: surface('pill', 'plum'),  // 36 to 64 high: plum, cream, green, gold, berry, blue

  // `words` is a plain string or `term('Key')`. Texts wrap, and shrink to fit their place.
  // `fields` are those of Text, such as { align: 'left', color: '#ffe9a0' }.
  term(key): { term: key },
  label: label,  // light, with an ink outline: for any ground, and for quality colours
  inkLabel(name, place, words='', size=26, fields={}): text(name, place, words, size, { color: colours.ink } + fields),
  leftAligned: { align: 'left' },
  rightAligned: { align: 'right' },
  paragraph: { align: 'left', verticalAlign: 'top' },

  // A title, 92 high, in its child "Text". Looks: berry, green, gold, blue.
  ribbon(name, place, words, look='berry'):
    image(name, { size: [460, 92] } + place, 'common/ribbon_' + look, [label('Text', places.fill(52, 8, 52, 28), words, 36)]),

  // A pill with an icon over its left end, and a number.
  counter(name, place, icon, textName, iconName='icon', words='0'):
    image(name, { size: [190, 52] } + place, 'common/pill_plum', [
      label(textName, places.fill(54, 2, 16, 6), words, 28, { wrap: false }),
      image(iconName, places.left(18, 0, 66), 'common/icon_' + icon),
    ]),

  // Code sets the fillAmount of the child `fillName`. Looks: green, gold, berry, blue.
  bar(name, place, fillName='fill', look='green', fields={}):
    image(name, { size: [300, 36] } + place, 'common/bar_back', [image(fillName, places.fill(6), 'common/bar_' + look, [], fields)]),

  // A tick that reads on green too.
  tickBadge(name, place):
    image(name, { size: [44, 44] } + place, 'common/pill_cream', [image('tick', places.at(2, 4, 38), 'common/icon_tick')]),

  // Both start hidden, and by default sit on their parent's corner or around it.
  redDot(name, place=places.topRight(8, 8)): image(name, { size: [36, 36], active: false } + place, 'common/red_dot'),
  selection(name, place=places.fill(-10)): image(name, { active: false } + place, 'common/select'),

  // Leave `figure` ('plant_radish') out when code sets it. A plant's feet are 55 below its place.
  figure(name, place, figure=null, animation='idle'): make(name, [0, 0], place, {
    SkeletonView: if figure == null then {} else { figure: figure + '_SkeletonData', animation: animation },
  }),
  // A tree stump. Its top is 20 above its place.
  pedestal(name, place): image(name, { size: [280, 110] } + place, 'common/pedestal'),
}
