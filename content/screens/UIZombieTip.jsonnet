// Introduces a kind of zombie that the player has not met.
local ui = import 'kit/ui.libsonnet';

local portrait = ui.topLeft(186, 216, 292, 300);
local rating(name, y, icon) =
  ui.inkLabel(name, ui.topRight(242, y, 404, 40), '', 26, ui.leftAligned { wrap: false })
  + ui.holding([ui.icon('icon', ui.left(-28, 0, 42), icon)]);

ui.popup('UIZombieTip', [860, 520], ui.term('NewZombie.Title'), [
  ui.well('portrait', portrait, 'cream', [ui.rays('rays', ui.at(0, 0, 286), ui.colours.white)]),
  ui.picture('m_imgIcon', portrait { size: [228, 247] }) + ui.bob(5),
  ui.node('node', ui.topRight(268, 96, 456, 48), [
    ui.inkLabel('m_textName', ui.sized(200, 48), '', 34, { wrap: false, color: ui.colours.berry.shade })
    + ui.with({ SizeFitter: { horizontal: true, maxWidth: 320 } }),
    ui.inkLabel('m_textHabitus', ui.sized(130, 36), '', 22, ui.leftAligned { wrap: false, color: ui.colours.softInk }),
  ]) + ui.row(10, { alignment: [0, 0.5] }),
  rating('m_textHp', 152, 'heart'),
  rating('m_textAttack', 198, 'sword'),
  ui.inkLabel('m_textDesc', ui.topRight(268, 304, 456, 140), '', 24, ui.paragraph),
  ui.button('m_btnBattle', ui.bottom(0, 86, 320, 84), ui.term('NewZombie.Fight')),
])
