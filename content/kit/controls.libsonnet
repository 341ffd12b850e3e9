// Things to tap. Every button sinks while it is held and carries the click that screens play.
// Slab looks: green confirms, gold costs, blue shows a video, cream goes back, berry warns, grey is spent.
local nodes = import 'kit/nodes.libsonnet';
local places = import 'kit/places.libsonnet';

local clickable = nodes.with({ Button: {}, AudioSource: { clip: 'sound_btn_click' } });

local slab(name, usualSize, place, look, children) =
  nodes.image(name, { size: usualSize } + place, 'common/button_' + look, children) + clickable;

// The bottom margin is the slab's side.
local caption(name, look, words, size, left=16) =
  (if look == 'cream' then nodes.inkLabel else nodes.label)(name, places.fill(left, 6, 16, 14), words, size);

local badgedButton(name, place, look, icon, words, size, textName) = slab(name, [260, 84], place, look, [
  nodes.icon('icon', places.left(46, 4, 54), icon),
  caption(textName, look, words, size, 78),
]);

local iconButton(name, place, icon, look='cream') =
  slab(name, [80, 80], place, look, [nodes.icon('icon', places.fill(14, 10, 14, 18), icon)]);

{
  // Makes any node a button.
  clickable: clickable,

  button(name, place, words='', look='green', size=30, textName='Text'):
    slab(name, [240, 84], place, look, [caption(textName, look, words, size)]),
  // A grey face to lay over a button while it has nothing to do.
  spentFace(name, words): nodes.image(name, places.fill(), 'common/button_grey', [caption('Text', 'grey', words, 30)]),
  // With a child "icon" before the words.
  costButton(name, place, icon, words='', look='gold', size=30, textName='Text'):
    badgedButton(name, place, look, icon, words, size, textName),
  videoButton(name, place, words='', look='blue', size=28, textName='Text'):
    badgedButton(name, place, look, 'film', words, size, textName),

  // Pays a reward once more for videos, which code counts in "m_textAgainNum".
  againButton(name, place, size=28): slab(name, [380, 84], place, 'blue', [
    nodes.icon('icon', places.left(42, 4, 50), 'film'),
    nodes.label('Text', places.fill(72, 6, 84, 14), nodes.term('Sign.Again'), size),
    nodes.label('m_textAgainNum', places.right(48, 4, 72, 40), '', size - 2, { wrap: false }),
  ]),

  iconButton: iconButton,
  backButton(name, place=places.topLeft(60, 56)): iconButton(name, place, 'back'),
  closeButton(name, place=places.topRight(20, 20)): iconButton(name, { size: [76, 76] } + place, 'close', 'berry'),

  // A way into another screen: one of art/common/features.jsonnet on a medallion, over a caption.
  featureButton(name, place, feature, words): nodes.node(name, { size: [132, 140] } + place, [
    nodes.image('medallion', places.at(0, 8, 112), 'common/medallion'),
    nodes.image('icon', places.at(0, 18, 108), 'common/feature_' + feature),
    nodes.pill('plate', places.bottom(0, 20, 140, 40)),
    nodes.label('Text', places.bottom(0, 22, 124, 32), words, 22, { wrap: false }),
  ]) + clickable,

  // A box whose child `markName` is its tick. Add `clickable`, or a Toggle.
  checkBox(name, place, markName='select'):
    nodes.card(name, { size: [72, 72] } + place, 'cream', [nodes.icon(markName, places.at(4, 8, 72), 'tick')]),
}
