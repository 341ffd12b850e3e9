// The tutorial: 21 steps in seven lessons. The screens open lessons at steps 1, 3, 9, 11, 12, 16 and 19,
// and GameConst says what each step points at.
local step(text, x, y) = { Describe: 'Guide.' + text, BubbleOffset: [x, y], ShowBubble: 1, ShowPlant: 1 };

// A tap anywhere ends a `say`, a tap on the framed control a `tap`, and only the drop a `drag`.
local say(text, x=0, y=0) = step(text, x, y) + { Finger: 0, GuideObj: 0, Close: 1 };
local tap(text, x=0, y=0) = step(text, x, y) + { Finger: 1, GuideObj: 1, Close: 1 };
local drag(text) = step(text, 0, 200) + { Finger: 1, GuideObj: 1, Close: 0 };

local lessons = [
  [say('Welcome'), tap('FirstLevel', 100, 210)],
  [drag('Plant'), say('Sun', 0, 200), drag('Merge'), say('Merged', 0, 200), drag('Wall'), tap('Start', -100, 200)],
  [tap('OpenDraws'), tap('DrawPlant', 0, 150)],
  [say('LevelUp')],
  [tap('OpenEquipment'), tap('PickWeapon', 0, -170), tap('WearWeapon', -330, 210), say('Armed')],
  [say('Hero', 0, 200), say('Fire', 0, 200), say('Coins', 0, 200)],
  [tap('OpenEquipmentDraw'), tap('EquipmentTab'), tap('DrawEquipment', 0, 150)],
];

local steps = [
  lessons[lesson][i] { GuideGroup: lesson + 1, GuideStep: i + 1 }
  for lesson in std.range(0, std.length(lessons) - 1)
  for i in std.range(0, std.length(lessons[lesson]) - 1)
];

std.mapWithIndex(function(i, step) step { id: i + 1 }, steps)
