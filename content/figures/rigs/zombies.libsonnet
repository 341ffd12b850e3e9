// The rigs of zombies, which face left: so a positive turn leans a body forward and lowers a reaching arm.
//   speed   units a second, as in the tables
//   leg     height of the hips
//   pace    seconds for two steps
//   attackDuration  seconds from one blow to the next, as in the tables
//   swagger how much the upper body is thrown about
local effects = import 'figures/rigs/effects.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';
local wave = rig.wave;

local parents = {
  leg_back: 'root',
  leg_front: 'root',
  body: 'root',
  cart: 'root',
  head: 'body',
  eyes: 'head',
  jaw: 'head',
  hat: 'head',
  shield: 'head',
  weapon: 'arm_front',
  wheel: 'cart',
};

local idle = {
  duration: 2.6,
  bones: {
    body: { rotate: wave(2), scaleY: wave(0.018, 0, 2, 1) },
    head: { rotate: wave(4.5, 0.14) },
    hat: { rotate: wave(3, 0.26) },
    shield: { rotate: wave(1.5, 0.26) },
    eyes: { scaleY: rig.blink(0.6, 0.1) },
    jaw: { y: wave(1.5, 0.2, 2, -1) },
    arm_front: { rotate: wave(5, 0.2) },
    arm_back: { rotate: wave(-5, 0.05) },
    tail: { rotate: wave(6, 0.3, 2) },
  },
};

// While a foot is down it goes back exactly as fast as the zombie goes forward. Part of the stride is a turn
// at the hip and the rest a shift, which keeps the sole nearly flat. The legs close up, so that they pass.
local legs(speed, leg, pace, lift) =
  local reach = speed * pace / 4;
  local turn = std.asin(std.min(0.6 * reach / leg, 0.4));
  local shift = reach - leg * std.sin(turn), degrees = turn * 180 / rig.pi;
  local closer = leg * 0.14;
  local downFirst(amount, rest=0) = [[0, rest - amount], [0.5, rest + amount, 'linear'], [1, rest - amount]];
  local upFirst(amount, rest=0) = [[0, rest + amount], [0.5, rest - amount], [1, rest + amount, 'linear']];
  local raise(from) = [[from, 0], [from + 0.22, lift, 'outSine'], [from + 0.5, 0, 'inQuad']];
  {
    leg_front: { rotate: downFirst(degrees), x: downFirst(shift, closer), y: raise(0.5) },
    leg_back: { rotate: upFirst(degrees), x: upFirst(shift, -closer), y: raise(0) },
  };

// The body sinks onto each foot as it lands, and the rest follows late.
local walk(speed, leg, pace, lift, lean, swagger) = {
  duration: pace,
  bones: legs(speed, leg, pace, lift) {
    body: { y: wave(-2.5 * swagger, -0.1, 2, -1.5), rotate: wave(3 * swagger, 0.05, 1, lean), scaleY: wave(-0.02 * swagger, -0.05, 2, 1) },
    head: { rotate: wave(5 * swagger, 0.22, 1, -lean / 2), y: wave(-1.8 * swagger, 0.08, 2) },
    hat: { rotate: wave(3 * swagger, 0.34), y: wave(-1.5 * swagger, 0.2, 2) },
    shield: { rotate: wave(2 * swagger, 0.34), y: wave(-1.2 * swagger, 0.2, 2) },
    jaw: { y: wave(-2, 0.2, 2, -1) },
    arm_front: { rotate: wave(9 * swagger, 0.2, 1, -lean) },
    arm_back: { rotate: wave(-9 * swagger, 0.12, 1, -lean) },
    weapon: { rotate: wave(3 * swagger, 0.32) },
    tail: { rotate: wave(9 * swagger, 0.25, 2) },
  },
};

// Starts and ends on the blow; in between it recovers and winds up for the next.
local blow(hit, windUp, rest=0) = [
  [0, rest + hit],
  [0.1, rest + hit * 1.15, 'outQuad'],
  [0.45, rest],
  [0.86, rest + windUp],
  [1, rest + hit, 'inCubic'],
];

local attack(duration, force) = {
  duration: duration,
  bones: {
    body: { rotate: blow(15 * force, -10 * force), x: blow(-6 * force, 3), scaleY: blow(-0.05, 0.05, 1) },
    head: { rotate: blow(9, -11), x: blow(-5, 2) },
    hat: { rotate: blow(8, -6), y: blow(3, 0) },
    shield: { rotate: blow(4, -3) },
    eyes: { scaleY: blow(-0.5, 0.15, 1) },
    jaw: { y: blow(1, -7) },
    arm_front: { rotate: blow(14, -42) },
    arm_back: { rotate: blow(8, -52) },
    weapon: { rotate: blow(14, -14) },
    tail: { rotate: blow(20, -12) },
    leg_back: { rotate: blow(7, 0) },
    leg_front: { y: [[0.55, 0], [0.86, 7], [1, 0, 'inCubic']] },
  },
};

local fadeOut = { alpha: [[0.84, 1], [1, 0]] };

// Its head pops off and spins. It keels over out of its boots, and the head lands upright to see them.
local die(leg, girth) = {
  duration: 1.35,
  bones: {
    root: fadeOut,
    shadow: fadeOut { x: [[0.3, 0], [0.55, leg * 0.9]], scaleX: [[0.3, 1], [0.55, 1.8]] },
    body: {
      rotate: [[0, 0], [0.08, -9, 'outQuad'], [0.26, 5], [0.52, -90, 'inCubic'], [0.6, -82, 'outQuad'], [0.68, -90, 'inQuad']],
      x: [[0.3, 0], [0.56, girth + 12]],
      y: [[0.36, 0], [0.52, girth - leg, 'inQuad']],
      scaleY: [[0, 1], [0.05, 0.88], [0.13, 1.1], [0.26, 1]],
    },
    // Once the body lies, its y points along the ground and its x into it.
    head: {
      y: [[0.05, 0], [0.22, 95, 'outCubic'], [0.52, 34], [0.74, 46, 'outQuad']],
      x: [[0.3, 0], [0.52, -42], [0.62, girth - 4, 'inQuad'], [0.69, girth - 18, 'outQuad'], [0.76, girth - 4, 'inQuad']],
      rotate: [[0.07, 0], [0.56, 460], [0.76, 450]],
    },
    hat: { y: [[0.05, 0], [0.3, 24, 'outCubic'], [0.66, 30], [0.8, 0, 'inQuad']] },
    eyes: { scale: [[0, 1], [0.08, 1.35, 'outBack'], [0.7, 1]] },
    jaw: { y: [[0, 0], [0.1, -7]] },
    arm_front: { rotate: [[0, 0], [0.12, -65, 'outBack'], [0.3, -20], [0.52, -30], [0.78, 70, 'outBounce']] },
    arm_back: { rotate: [[0, 0], [0.14, -80, 'outBack'], [0.34, -40], [0.56, 5], [0.84, 80, 'outBounce']] },
    leg_front: { y: [[0.52, 0], [0.58, 8, 'outQuad'], [0.64, 0, 'inQuad']], rotate: [[0.52, 0], [0.6, 7], [0.7, -4], [0.8, 0]] },
    leg_back: { y: [[0.53, 0], [0.6, 11, 'outQuad'], [0.67, 0, 'inQuad']], rotate: [[0.53, 0], [0.62, -8], [0.72, 4], [0.82, 0]] },
    cart: { x: [[0.1, 0], [0.8, -40, 'outQuad']] },
    wheel: { rotate: [[0.1, 0], [0.8, 110, 'outQuad']] },
  },
};

local flinch(amount, rest=0) = [[0, rest], [0.14, rest + amount, 'outCubic'], [0.55, rest + amount * 0.6], [0.8, rest - amount * 0.2], [1, rest]];

// The shield is knocked up and away, and its owner gropes after it.
local switch(away) = {
  duration: 0.75,
  bones: {
    shield: {
      x: [[0, 0], [0.8, away, 'linear']],
      y: [[0, 0], [0.3, 55, 'outQuad'], [0.8, -70, 'inQuad']],
      rotate: [[0, 0], [0.8, -away * 1.8, 'linear']],
      alpha: [[0.55, 1], [0.8, 0]],
    },
    bare: { alpha: 1 },
    body: { rotate: flinch(-9), scaleY: flinch(-0.08, 1) },
    head: { rotate: [[0, 0], [0.14, -12, 'outCubic'], [0.45, -6], [0.6, 9], [0.75, -7], [0.88, 4], [1, 0]] },
    eyes: { scale: flinch(0.35, 1) },
    jaw: { y: flinch(-7) },
    arm_front: { rotate: flinch(-34) },
    arm_back: { rotate: flinch(-55) },
    tail: { rotate: flinch(25) },
  },
};

{
  blow:: blow,

  // A death of a figure's own, which fades out at the end.
  death(duration, bones):: { duration: duration, bones: bones { root+: fadeOut, shadow+: fadeOut } },

  // `girth` is half the body's depth: how high it lies when it has fallen.
  walker(speed=40, leg=52, pace=1.3, lift=9, lean=2, swagger=1, girth=26, force=1, attackDuration=1):: {
    parents: parents,
    animations: {
      idle: idle,
      move: walk(speed, leg, pace, lift, lean, swagger),
      attack: attack(attackDuration, force),
      die: die(leg, girth),
    },
  },

  runner(speed=85, leg=45, pace=0.72, girth=22, attackDuration=1):: rig.tune($.walker(speed, leg, pace, 14, 11, 1.2, girth, 1.1, attackDuration), {
    move: { bones: { arm_front: { rotate: wave(32, 0.25) }, arm_back: { rotate: wave(-32, 0.25) } } },
  }),

  // Slow, high steps that shake all of it when they land.
  giant(speed=26, leg=75, pace=2, girth=48, attackDuration=2):: rig.tune($.walker(speed, leg, pace, 15, 1, 1.15, girth, 0.9, attackDuration), {
    move: { bones: { root: { scaleY: [[0, 1], [0.04, 0.965, 'outQuad'], [0.2, 1], [0.5, 1], [0.54, 0.965, 'outQuad'], [0.7, 1]] } } },
  }),

  // Keeps its hands on a cart, which shares the body's pivot, and heaves it up to slam it down. Two steps
  // turn the wheel from one of its six spokes to the one `spokes` further on.
  pusher(speed=36, leg=52, radius=22, spokes=2, girth=26, attackDuration=1)::
    local wheelTurn = 60 * spokes, pace = radius * wheelTurn * rig.pi / 180 / speed;
    local heave = { rotate: [[0, 0], [0.07, -2.5, 'outQuad'], [0.15, 0, 'inQuad'], [0.42, 0], [0.86, -19], [1, 0, 'inCubic']] };
    local grip = { arm_front: null, arm_back: null, shield: null };
    rig.tune($.walker(speed, leg, pace, 10, 0, 0.7, girth, 1, attackDuration), {
      idle: { bones: grip { body: { rotate: null } } },
      move: { bones: grip { body: { rotate: null }, wheel: { rotate: [[0, 0], [1, wheelTurn, 'linear']] } } },
      attack: { bones: grip { body: heave { x: null, scaleY: null }, cart: heave } },
    }),

  // Has no legs to speak of: bounds along on one point, and falls like a felled tree.
  hopper(speed=16, pace=1.1, height=26, attackDuration=1)::
    local grounded = 0.5, slip = speed * pace * grounded / 2;
    local planted = [[0, -slip], [grounded, slip, 'linear'], [1, -slip, 'linear']];
    local base = $.walker(0, pace=pace, lift=0, lean=0, attackDuration=attackDuration);
    rig.tune(base, {
      move: { bones: {
        root: {
          x: planted,
          y: [[grounded, 0], [0.75, height, 'outQuad'], [1, 0, 'inQuad']],
          scaleY: [[0, 1.02], [0.1, 0.93, 'outQuad'], [0.26, 1], [0.42, 0.92], [0.56, 1.05], [0.8, 1], [1, 1.02]],
          rotate: [[0, -2], [0.45, 3], [1, -2]],
        },
        shadow: { x: planted, scale: [[grounded, 1], [0.75, 0.75], [1, 1]] },
      } },
    }) + { animations+: { die: {
      duration: 1.5,
      bones: {
        root: fadeOut { rotate: [[0, 0], [0.1, -7], [0.22, 6], [0.34, -4], [0.62, -82, 'inCubic'], [0.69, -75, 'outQuad'], [0.76, -82, 'inQuad']] },
        shadow: fadeOut,
        head: { rotate: [[0, 0], [0.12, 14], [0.26, -14], [0.6, 25], [0.76, -10, 'outBounce']] },
        hat: { y: [[0.36, 0], [0.8, 70, 'outQuad']], rotate: [[0.36, 0], [0.8, 200, 'outQuad']] },
        arm_front: { rotate: wave(40, 0, 4) },
        arm_back: { rotate: [[0, 0], [0.15, 30], [0.3, -30], [0.45, 25], [0.62, -70]] },
      },
    } } },

  // `after` is the rig to go on with once the shield is gone. The shield flies `away` to the right.
  shielded(before, after=before, away=80)::
    local bare(animation) = animation { bones+: { shield: { alpha: 0 }, bare: { alpha: 1 } } };
    before { animations+: {
      switch: switch(away),
      move2: bare(after.animations.move),
      attack2: bare(after.animations.attack),
      die2: bare(after.animations.die),
    } },

  // An animation: rears back and tosses, with the event "call" at the toss, when the bone `ammo` vanishes.
  call(duration=1.1, at=0.55, swing=80):: {
    duration: duration,
    events: [[at, 'call']],
    bones: {
      body: { rotate: rig.strike(-14, 8, 14, at) } + rig.squash(-0.06, 0.07, -0.03, at),
      head: { rotate: rig.strike(-12, 4, 10, at) },
      hat: { y: rig.strike(0, 3, 12, at) },
      jaw: { y: rig.strike(0, -7, -7, at) },
      arm_front: { rotate: rig.strike(-swing, -swing * 0.3, 16, at) },
      arm_back: { rotate: rig.strike(-swing * 0.7, -swing * 0.2, 12, at) },
      weapon: { rotate: rig.strike(-14, 6, 16, at) },
      tail: { rotate: rig.strike(-14, 18, 26, at) },
      ammo: { alpha: [[at, 1], [at, 0]] },
    },
  },

  // Ball number n: `body`, with its pivot at its centre, rolls and bursts into the hidden bit1, bit2... A `face` stays upright.
  ball(n, speed=80, radius=55, bits=8):: {
    parents: { face: 'root' } + { ['bit' + i]: 'root' for i in std.range(1, bits) },
    animations: {
      ['ani' + n + '_1']: {
        duration: 2 * rig.pi * radius / speed,
        bones: { body: effects.spin(), root: { y: wave(2, 0, 5, 2) }, face: { rotate: wave(7, 0, 5) } },
      },
      ['ani' + n + '_2']:
        local burst = { scale: [[0, 1], [0.12, 0.85], [0.3, 1.35, 'outQuad']], alpha: [[0.18, 1], [0.32, 0]] };
        {
          duration: 0.6,
          bones: effects.bits(bits, radius * 1.8, 260, radius, 0.16) + { body: burst, face: burst, shadow: { alpha: burst.alpha } },
        },
    },
  },
}
