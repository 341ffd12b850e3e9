// A plant on the board, and the copy that a card's drag carries. Its origin is the centre of its cell.
local ui = import 'kit/ui.libsonnet';
local units = import 'prefabs/units.libsonnet';

local ground = ui.at(0, -55) + { scale: 0.8 };
// The sign, and the top of the plant under it, take the tap that fires as well.
local readyArea = ui.image('area', ui.at(0, -42, 128, 160)) + ui.blocking;

ui.node('prefab_item_plant', ui.sized(128, 150), [
  ui.selection('m_goChoose', ui.fill(-4)),
  units.view('m_skeletonPlant'),
  units.mark('frost', ground),
  units.mark('burn', ground),
  ui.image('m_imgReady', ui.at(0, 186, 64, 76), 'common/mark_ready', [readyArea]) + ui.hidden + ui.bob(10, 0.4),
], { ItemPlant: {}, DragHandler: {}, Button: {} })
