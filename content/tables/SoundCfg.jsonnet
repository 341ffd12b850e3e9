// The ids are the values of the two sound enumerations; a clip is "sound_" and the name.
local music = ['bgm_main', 'bgm_battle'];
local effects =
  ['bullet_sound' + i for i in std.range(1, 6)]
  + ['victory', 'fail', 'upgradation', 'synthesis1', 'gold_effect', 'pickup', 'obtaining_rewards']
  + ['monster_lnvade', 'monster_death', 'plant_death', 'reward', 'ding', 'wear', 'attack']
  + ['attack_' + i for i in std.range(1, 5)]
  + ['lotty_down', 'upgrade'];

std.mapWithIndex(function(i, name) { id: i + 1, sound: name, loop: if i < std.length(music) then 1 else 0 }, music + effects)
+ [{ id: 999, sound: 'btn_click', loop: 0 }]
