// The talents, bought and (with "_2") not yet bought, and the attributes of equipment.
local pen = import 'art/pen.libsonnet';
local things = import 'art/things.libsonnet';
local c = import 'kit/palette.libsonnet';
local at = pen.at;

local talents = {
  attack: [things.sword, c.red],
  life: [things.heart, c.leaf],
  crit: [things.target, c.blue],
  crit_damage: [things.blast, c.violet],
  dodge: [things.feather, c.pine],
  gold: [things.coin, c.berry],
  sun: [things.sun, c.blue],
};

local rosette(picture, tone) =
  pen.solid(pen.scallop(12, 46, 15), tone) + pen.solid(pen.disc(0, 0, 37), c.cream, light=[0, 4], width=3) + at(0, 0, picture, scale=0.72);

local combo = at(-13, -9, things.sword, scale=0.78) + at(12, 10, things.sword, scale=0.78);
local attributes = [things.sword, things.clock, things.target, things.blast, combo];

{
  ['talent_' + name + suffix]:
    local art = rosette(talents[name][0], talents[name][1]);
    pen.icon(if suffix == '' then art else pen.greyed(art), 112)
  for name in std.objectFields(talents)
  for suffix in ['', '_2']
} + { ['zw_zb_zb_tb' + (i + 1)]: pen.icon(attributes[i]) for i in std.range(0, 4) }
