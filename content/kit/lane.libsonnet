// The garden that battles are fought in. Its pieces keep their size in every window, and are placed from the
// screen's centre.
local nodes = import 'kit/nodes.libsonnet';
local places = import 'kit/places.libsonnet';

local size = [1800, 1080];
local hedgeWidth = 340;
local hedgeLeft = 667;
local cellHeight = 55;

{
  size: size,
  hedgeWidth: hedgeWidth,
  groundY: -100,  // where feet stand

  backdrop(name): nodes.image(name, places.at(0, 0, size[0], size[1]), 'lane/lane') + nodes.blocking,
  // Goes in a cell, under its plant.
  soil(name): nodes.image(name, places.at(0, -cellHeight - 2, 128, 76), 'lane/soil'),
  // Goes over the zombies and under the controls. Only a wide window shows it.
  hedge(name): nodes.image(name, places.at(hedgeLeft + hedgeWidth / 2, 0, hedgeWidth, size[1]), 'lane/hedge'),
}
