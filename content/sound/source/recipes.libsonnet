// How tools/render-sound makes each clip. A clip is a mix of layers: the ABC tune that bears its
// name, or a chain of SoX effects. Layers are brought to one peak before their `gain` (dB) applies.

// In dB, K-weighted: the mean of a piece of music, the loudest fifth of a second of an effect.
// The more often an effect is heard, the quieter it is.
local loudness = { music: -26, shot: -24, action: -21, jingle: -17 };

local score(gain=0) = { gain: gain };
// Swells for `attack` seconds, so that it never starts with a click, and dies away.
local synth(source, seconds, attack, filter, gain) = {
  local decay = 'fade t 0 %g %g' % [seconds, seconds],
  sox: 'synth %g %s gain -12 %s fade h %g %s %s' % [seconds, source, filter, attack, decay, decay],
  gain: gain,
};
// SoX's smooth sweep (a/b) turns a falling triangle or sawtooth into an offset; a-b does not.
local sweep(from, to, seconds, gain=0, wave='sine', filter='') =
  synth('%s %d-%d' % [wave, from, to], seconds, 0.003, filter, gain);
local noise(low, high, seconds, attack, gain=0, filter='') =
  synth('pinknoise', seconds, attack, 'highpass %d lowpass %d lowpass %d %s' % [low, high, high, filter], gain);
local puff(low, high, seconds, gain=0) = noise(low, high, seconds, 0.003, gain);
local whoosh(low, high, seconds, gain=0, filter='') = noise(low, high, seconds, seconds * 0.6, gain, filter);
local after(seconds, layer) = layer { sox+: ' pad %g' % seconds };

local music(beats, tempo) = { loop: true, seconds: beats * 60 / tempo, loudness: loudness.music, layers: [score()] };
local effect(level) = function(seconds, layers=[score()])
  { loop: false, seconds: seconds, loudness: level, layers: layers };
local shot = effect(loudness.shot);
local action = effect(loudness.action);
local jingle = effect(loudness.jingle);

{
  bgm_main: music(beats=32 * 4, tempo=100),
  bgm_battle: music(beats=40 * 4, tempo=140),

  // The plants: a pop, a thump, a lob, ice, fire and a zap.
  bullet_sound1: shot(0.12, [sweep(300, 1100, 0.09), puff(900, 3000, 0.03, -12)]),
  bullet_sound2: shot(0.2, [sweep(330, 90, 0.18, wave='triangle'), puff(300, 1600, 0.07, -6)]),
  bullet_sound3: shot(0.32, [whoosh(400, 2200, 0.3), sweep(200, 520, 0.2, -7)]),
  bullet_sound4: shot(0.45, [score(), puff(3500, 7000, 0.16, -14)]),
  bullet_sound5: shot(0.55, [noise(90, 1100, 0.55, 0.012), sweep(170, 50, 0.32, -4), noise(1200, 3200, 0.4, 0.05, -14, 'tremolo 31 90')]),
  bullet_sound6: shot(0.24, [sweep(1500, 260, 0.22, wave='sawtooth', filter='lowpass 2800 lowpass 2800 tremolo 55 75'), puff(2000, 5000, 0.1, -13)]),

  // A bite, then the hero's weapons: a light gun, a toss, a sling, a heavy gun and a spinning throw.
  attack: shot(0.2, [score(), sweep(240, 110, 0.12, -4), puff(600, 2800, 0.06, -3), after(0.06, puff(500, 2200, 0.09, -6))]),
  attack_1: shot(0.14, [sweep(950, 240, 0.12, wave='triangle'), puff(700, 3500, 0.06, -4)]),
  attack_2: shot(0.22, [whoosh(800, 3200, 0.2), sweep(420, 760, 0.14, -12)]),
  attack_3: shot(0.3, [score(), whoosh(600, 2600, 0.26, -4)]),
  attack_4: shot(0.3, [sweep(460, 80, 0.2, wave='triangle'), puff(250, 2400, 0.26, -1), after(0.17, puff(1200, 3200, 0.04, -14))]),
  attack_5: shot(0.4, [whoosh(300, 1700, 0.4, filter='tremolo 17 85'), sweep(170, 340, 0.3, -11)]),

  btn_click: shot(0.12),
  plant_death: action(0.4, [score(), noise(250, 1800, 0.3, 0.015, -4)]),
  monster_death: action(0.55, [score(), after(0.27, sweep(190, 70, 0.18, -2)), after(0.27, puff(200, 1400, 0.22, -6))]),
  pickup: action(0.4, [score(), sweep(500, 1200, 0.06, -10)]),
  gold_effect: action(1.0),
  ding: action(1.0),
  wear: action(0.4, [score(), whoosh(700, 3000, 0.1, -10)]),
  synthesis1: action(0.95, [score(), sweep(260, 900, 0.14, -7)]),

  monster_lnvade: jingle(2.1),
  victory: jingle(3.6),
  fail: jingle(3.5),
  upgradation: jingle(1.6),
  upgrade: jingle(1.2),
  reward: jingle(1.2),
  obtaining_rewards: jingle(1.9),
  lotty_down: jingle(1.4, [score(), puff(200, 1500, 0.15, -8)]),
}
