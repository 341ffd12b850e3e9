// The tutorial: 21 steps in seven lessons. The screens open lessons at steps 1, 3, 9, 11, 12, 16 and 19,
// and GameConst says what each step points at.
local step(text, x, y) = { Describe: 'Guide.' + text, BubbleOffset: [x, y], ShowBubble: 1, ShowPlant: 1 };

// A tap anywhere ends a `say`, a tap on the framed control a `tap`, and only the drop a `drag`.
local say(text, x, y) = step(text, x, y) + { Finger: 0, GuideObj: 0, Close: 1 };
local tap(text, x, y) = step(text, x, y) + { Finger: 1, GuideObj: 1, Close: 1 };
local drag(text, x, y) = step(text, x, y) + { Finger: 1, GuideObj: 1, Close: 0 };

local lessons = [
  [say('Welcome', 40, 150), tap('FirstLevel', 40, 150)],
  [drag('Plant', 120, 40), say('Sun', 120, 40), drag('Merge', 120, 40), say('Merged', 120, 40), drag('Wall', 60, 85), tap('Start', 30, 85)],
  [tap('OpenDraws', 160, -90), tap('DrawPlant', 40, 190)],
  [say('LevelUp', 40, 190)],
  [tap('OpenEquipment', 160, -90), tap('PickWeapon', 325, -90), tap('WearWeapon', 40, 190), say('Armed', 325, -90)],
  [say('Hero', 0, 160), say('Fire', 0, 160), say('Coins', 0, 160)],
  [tap('OpenEquipmentDraw', 160, -90), tap('EquipmentTab', 40, 190), tap('DrawEquipment', 40, 190)],
];

local steps = [
  lessons[lesson][i] { GuideGroup: lesson + 1, GuideStep: i + 1 }
  for lesson in std.range(0, std.length(lessons) - 1)
  for i in std.range(0, std.length(lessons[lesson]) - 1)
];

std.mapWithIndex(function(i, step) step { id: i + 1 }, steps)
