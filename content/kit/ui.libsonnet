// The kit that every screen is built from. Each part documents its own functions.
//
//   local ui = import 'kit/ui.libsonnet';
//
//   ui.popup('UIOffer', [640, 440], ui.term('Offer.Title'), [
//     ui.icon('gold', ui.at(0, 50, 128), 'coin') + ui.bob(),
//     ui.inkLabel('m_textAmount', ui.at(0, -40, 400, 48), '500', 36),
//     ui.videoButton('m_btnSure', ui.bottom(0, 90), ui.term('Free')) + ui.holding([ui.redDot('m_goHot')]),
//     ui.closeButton('m_btnBack'),
//   ])
//
// A function that makes a node takes its name, then its place, then what it shows. Whatever else the node needs
// is added with `+`: `ui.hidden`, `ui.with({ Component: {...} })`, `ui.holding([...])`, a motion, `{ scale: 2 }`.
(import 'kit/places.libsonnet')
+ (import 'kit/nodes.libsonnet')
+ (import 'kit/motions.libsonnet')
+ (import 'kit/controls.libsonnet')
+ (import 'kit/lists.libsonnet')
+ (import 'kit/screens.libsonnet')
+ { colours: import 'kit/palette.libsonnet' }
