// The game's colours. A tone is one material as it is painted: its base, its shade and its highlight.
local tone(base, shade, light) = { base: base, shade: shade, light: light };

{
  ink: '#33243d',  // outlines, and text on cream
  softInk: '#7a5c55',  // secondary text on cream
  white: '#ffffff',
  dim: '#1d1226c4',  // what a popup lays over the screen behind it

  leaf: tone('#7ccb5a', '#3f9b57', '#c2ee9a'),
  pine: tone('#3f9b57', '#2c7447', '#7ccb5a'),
  wood: tone('#b57f52', '#7a5038', '#d9a877'),
  straw: tone('#f0cf82', '#cf9f52', '#fcebbb'),
  cream: tone('#fff4e4', '#e0bf94', '#ffffff'),
  gold: tone('#f2c144', '#c9982f', '#ffe9a0'),
  orange: tone('#f7953f', '#cc6430', '#ffcb8c'),
  clay: tone('#dd7545', '#ab5236', '#f5a273'),
  berry: tone('#ef5a7e', '#c23a68', '#ffb3c4'),
  red: tone('#ea4f4a', '#b4323f', '#ff9d8c'),
  plum: tone('#5b4470', '#443257', '#8670a0'),
  violet: tone('#b47ae6', '#8452bd', '#e4c4f8'),
  blue: tone('#56b4ea', '#3a7fc2', '#b9e6fb'),
  ice: tone('#a8ecf5', '#5fc0e0', '#ffffff'),
  steel: tone('#d3dbe8', '#94a0bd', '#ffffff'),
  stone: tone('#aaa4b4', '#7d768c', '#d6d2dd'),
}
