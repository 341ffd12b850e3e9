// A page of the home map. ItemLevelMap sets its picture and puts a level on each slot.
local map = import 'kit/map.libsonnet';
local ui = import 'kit/ui.libsonnet';

local slots = std.mapWithIndex(function(i, stop) ui.node('slot' + i, ui.at(stop[0], stop[1] + map.nodeLift)), map.stops);

ui.image('item_level_map', { size: map.pageSize }, null, [ui.fixedList('m_gList', ui.at(), slots)])
+ ui.with({ ItemLevelMap: {} })
