// What the screens that show equipment share. Code fills the cells through EquipLook.
local ui = import 'kit/ui.libsonnet';

local icon(name) = ui.picture(name, ui.fill(10));
local badge(name, textName) = ui.image(name, ui.topLeft(22, 14, 52, 36), null, [
  ui.label(textName, ui.fill(2, 0, 2, 2), '', 22, { wrap: false }),
]) + ui.hidden;

local frame(name, place, children) = ui.image(name, { size: [112, 112] } + place, 'quality_frame/zw_zb_zbk', children);

{
  icon: icon,
  badge: badge,
  frame: frame,
  // The quality colours are deep ones, and read best on near black.
  namePlate(name, place): ui.patch(name, place, '#1a1022'),
  // A name on that plate. Code gives its thin outline the same colour, which makes it bolder.
  name(name, place, size, fields={}): ui.label(name, place, '', size, { wrap: false, outlineWidth: size / 50 } + fields),

  // `emptyMark` is what shows while there is no piece in it. Scale a cell to make it bigger.
  cell(name, place, emptyMark=[]):
    frame(name, place, [ui.node('plus', ui.fill(), emptyMark), icon('eqIcon'), badge('eqInten', 'intenNum')]),

  // A screen in the shed, with a bench on its left and the bag on its right.
  shed(name, title, bench, bagButtons, bagBottom): ui.screen(name, [
    ui.backdrop('backdrop', 'shed'),
    ui.node('root', ui.at(0, -44, 1286, 630), [
      ui.node('left', ui.alongLeft(340, 680), [bench]) + ui.slideIn(-60, 0),
      // The bag must not slide: the tutorial frames its first cell as soon as the screen is there.
      ui.panel('right', ui.alongRight(294, 588), 'framed', [
        ui.inkLabel('title', ui.top(0, 48, 480, 44), ui.term('Gear.Bag'), 30),
        ui.well('zw_zb_dk', ui.fill(32, 76, 32, bagBottom), 'cream', [
          ui.node('m_goEmpty', ui.at(), [
            ui.image('picture', ui.at(0, 60, 128), 'common/feature_equipment') + ui.tinted('#ffffff99'),
            ui.inkLabel('hint', ui.at(0, -60, 440, 100), ui.term('Gear.BagEmpty'), 24, { color: ui.colours.softInk }),
          ]) + ui.hidden,
          ui.scrollView('m_gdList', ui.fill(4), ui.grid([112, 112], 14, 4, { padding: [0, 14, 0, 14] }))
          + ui.with({ UIDynamicGoList: { item: { template: 'item_bag_equip' }, content: 'view/content' } }),
        ]),
      ] + bagButtons) + ui.fadeIn(),
    ]),
    ui.heading('heading', title),
    ui.backButton('m_btnBack'),
  ]),
}
