// One of the languages in the settings.
local ui = import 'kit/ui.libsonnet';

ui.image('item_language', ui.sized(191, 84), 'common/button_cream', [
  ui.image('select', ui.fill(), 'common/button_green', [ui.tickBadge('badge', ui.topRight(12, 8))]),
  ui.inkLabel('text', ui.fill(14, 6, 14, 14), '', 26, { wrap: false }),
]) + ui.with({ Toggle: { checkmark: 'select' } })
