// Two switches over the eight languages.
local ui = import 'kit/ui.libsonnet';

local switch(name, x, icon, textName, term, buttonName) = ui.well(name, ui.top(x, 136, 392, 104), 'cream', [
  ui.icon('icon', ui.left(52, 0, 60), icon),
  ui.inkLabel(textName, ui.fill(98, 10, 104, 10), ui.term(term), 30, ui.leftAligned),
  ui.checkBox(buttonName, ui.right(56, 0)) + ui.clickable,
]);

ui.popup('UISetting', [900, 530], ui.term('Settings.Title'), [
  switch('bgm', -204, 'music', 'm_textBgm', 'Settings.Music', 'm_btnMusic'),
  switch('voice', 204, 'speaker', 'm_textSound', 'Settings.Sound', 'm_btnAudioClip'),
  ui.icon('globe', ui.top(-372, 232), 'globe'),
  ui.inkLabel('m_textLang', ui.top(-136, 232, 400, 44), ui.term('Settings.Language'), 30, ui.leftAligned),
  ui.node('m_gdListLang', ui.top(0, 360, 800, 180), [], { ToggleGroup: {}, UIDynamicGoList: { item: { template: 'item_language' } } })
  + ui.grid([191, 84], 12, 4),
  ui.inkLabel('m_textVersion', ui.bottom(0, 50, 400, 30), 'Hedgerow 1.0', 20, { color: ui.colours.softInk }),
  ui.closeButton('m_btnBack'),
])
