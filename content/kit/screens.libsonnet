// Whole screens, and what lies behind their controls.
local controls = import 'kit/controls.libsonnet';
local motions = import 'kit/motions.libsonnet';
local nodes = import 'kit/nodes.libsonnet';
local colours = import 'kit/palette.libsonnet';
local places = import 'kit/places.libsonnet';

local screen(name, children) = nodes.node(name, places.fill(), children);

local dimmer(name='dimmer') = nodes.solid(name, places.fill(), colours.dim) + nodes.blocking + motions.fadeIn();
local maskButton(name='m_btnMask') = dimmer(name) + controls.clickable + nodes.with({ Button: { pressedLook: false } });

local dialog(name, place, title, children, look='framed', ribbon='berry') =
  local heading = if title == null then [] else [nodes.ribbon('title', places.top(0, 6), title, ribbon)];
  nodes.panel(name, place, look, heading + children) + nodes.blocking + motions.popIn();

{
  // The top bar lies over the top right corner of every screen outside battle: keep controls out of it.
  topBarSize: [540, 92],

  screen: screen,

  // Darkens the screens below and keeps taps from them. The mask is a dimmer that is also a button.
  dimmer: dimmer,
  maskButton: maskButton,
  // A panel that pops in, under a ribbon that takes its top 60 units. `title` may be null.
  dialog: dialog,
  // A dimmer and the dialog "root". Name a `mask` when tapping outside should do something.
  popup(name, size, title, children, mask=null, look='framed', ribbon='berry'): screen(name, [
    if mask == null then dimmer() else maskButton(mask),
    dialog('root', places.at(0, -24, size[0], size[1]), title, children, look, ribbon),
  ]),

  // Fills a window of any shape and keeps taps from the screens below. Places: 'shed', 'greenhouse'.
  backdrop(name, place):
    nodes.image(name, {}, place + '/' + place) + nodes.blocking + nodes.with({ AspectCover: { aspectRatio: 1.75 } }),
  // The name of a full screen, beside its back button.
  heading(name, words): nodes.label(name, places.topLeft(330, 54, 420, 60), words, 40, nodes.leftAligned),

  // Lights behind a prize.
  glow(name, place, colour=colours.gold.light): nodes.image(name, place, 'common/glow') + nodes.tinted(colour),
  rays(name, place, colour=colours.gold.light): nodes.image(name, place, 'common/rays') + nodes.tinted(colour) + motions.spin(),
}
