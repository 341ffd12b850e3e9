// The level map, with the ways into the other screens along its lower edge, clear of the path.
local ui = import 'kit/ui.libsonnet';

// Counted from the nearer side of the window.
local feature(name, corner, number, icon, term, dot, marks=[]) =
  ui.featureButton(name, corner(92 + 156 * number, 84), icon, ui.term('Home.' + term))
  + ui.holding(marks + [ui.redDot(dot, ui.topRight(20, 24)) + ui.pulse(1.15)]);

ui.screen('UIHome', [
  ui.solid('grass', ui.fill(), '#9bd46c'),
  ui.node('level_list', ui.fill(), [ui.node('Content')], {
    RecyclingList: { content: 'Content', direction: 'horizontal', elastic: false, margin: 300 },
    LoopList: { item: { template: 'item_level_map' } },
  }),
  ui.iconButton('m_btnSetting', ui.topLeft(60, 56), 'gear'),
  feature('m_btnSign', ui.bottomLeft, 0, 'sign_in', 'SignIn', 'm_goHotSign'),
  feature('m_btnSummer', ui.bottomLeft, 1, 'pass', 'Pass', 'm_goHotSummer'),
  feature('m_btnLevelUp', ui.bottomRight, 3, 'plants', 'Plants', 'm_goHotPlant'),
  feature('m_btnLotter', ui.bottomRight, 2, 'draws', 'Draws', 'm_goHotInLotter'),
  feature('m_btnEquip', ui.bottomRight, 1, 'equipment', 'Equipment', 'm_goHotEquip', [
    ui.icon('m_goEquipLock', ui.at(36, -6, 56), 'lock'),
  ]),
  feature('m_btnInborn', ui.bottomRight, 0, 'talents', 'Talents', 'm_goHotInBorn'),
])
