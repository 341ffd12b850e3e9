// Walks and blows are timed by the tables, so that feet stay planted when a zombie is rebalanced.
local effects = import 'figures/rigs/effects.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';
local zombies = import 'figures/rigs/zombies.libsonnet';
local deaths = import 'figures/zombies/deaths.libsonnet';
local table = import 'tables/design/zombies.libsonnet';

local wave = rig.wave, blow = zombies.blow;
local speed(key) = table.named(key).speed;
local interval(key) = table.named(key).skill.LaunchInterval;
local timed(key, makeRig, leg, pace, girth) = makeRig(speed=speed(key), leg=leg, pace=pace, girth=girth, attackDuration=interval(key));

local dying(figure, death) = figure { animations+: { die: death } };
local inEvery(figure, names, bones) = rig.tune(figure, { [name]: { bones: bones } for name in names });
// Adds what goes on whatever else the figure does.
local always(figure, bones) = inEvery(figure, ['idle', 'move', 'attack'], bones);

// Drifts by (x, y) and fades, once in a loop, starting at the time `from`.
local drift(x, y, from, ease='inQuad') =
  local to = from + 0.45;
  { x: [[from, 0], [to, x, 'linear']], y: [[from, 0], [to, y, ease]], alpha: [[from, 0], [from + 0.06, 1], [to - 0.1, 1], [to, 0]] };
local buzz(lag) = { x: wave(7, lag, 2), y: wave(6, lag + 0.25, 3) };

local dolly = rig.tune(zombies.hopper(speed('dolly'), 0.62, 20, interval('dolly')), {
  move: { bones: { arm_front: { rotate: wave(28, 0.55) }, arm_back: { rotate: wave(-28, 0.55) }, body: { y: wave(3, 0.6) } } },
  attack: { bones: { root: { rotate: blow(14, -8), x: blow(-8, 0), y: [[0.7, 0], [0.88, 16, 'outQuad'], [1, 0, 'inQuad']] }, body: { x: null } } },
}, { boot: 'root' });

local tearaway = rig.tune(always(timed('tearaway', zombies.runner, 48, 0.8, 22), { windmill: effects.spin() }), {
  move: { bones: { wisp1: drift(46, -24, 0), wisp2: drift(52, 10, 0.5) } },
});

local barrow =
  local key = 'barrow', haste = std.map(function(percent) 1 + std.parseInt(percent) / 100, std.split(table.named(key).skill.ShielDdestroyEffect, ','));
  local pushing = dying(zombies.pusher(speed(key), 64, 22, 2, 28, interval(key)), deaths.carted);
  local running = zombies.runner(speed(key) * haste[1], 64, 0.8, 28, interval(key) / haste[2]);
  local stumble = [[0.1, 0], [0.6, -34, 'outQuad']], hop = [[0.1, 0], [0.3, 14, 'outQuad'], [0.6, 0, 'inQuad']];
  rig.tune(
    inEvery(zombies.shielded(pushing, running, -50), ['move2', 'attack2', 'die2'], { root: { x: -34 }, stump_back: { alpha: 1 } }),
    { switch: { bones: { root: { x: stumble, y: hop }, stump_back: { alpha: 1 }, wheel: { y: [[0, 0], [0.8, -60]] } } } }
  );

local flapper = rig.tune(
  always(timed('flapper', zombies.walker, 44, 1, 24), { skirt: { rotate: wave(5, 0.3, 2), scaleX: wave(0.08, 0.1, 2, 1) } }),
  { move: { bones: { body: { rotate: wave(9, 0.05) }, tail: { rotate: wave(14, 0.3, 2) } } } }
);

local bale = rig.tune(timed('bale', zombies.giant, 80, 2.2, 66), {
  attack: { bones: { arm_front: { rotate: blow(-24, -135) }, arm_back: { rotate: blow(-34, -150) } } },
});

local soggy = always(timed('soggy', zombies.walker, 52, 1.5, 34), {
  drip1: drift(0, -70, 0),
  drip2: drift(0, -110, 0.3),
  drip3: drift(0, -56, 0.54),
});

local beekeeper =
  local bees = { bee1: buzz(0), bee2: buzz(0.4) };
  local swarm = { swarm1: effects.spin(-1) { alpha: 1 }, swarm2: effects.spin() { alpha: 1 } };
  local walking = always(timed('beekeeper', zombies.walker, 56, 1.3, 34), bees);
  local hugging = always(walking, { arm_front: null, arm_back: null });
  local flailing = rig.tune(always(walking, swarm), {
    move: { bones: { arm_front: { rotate: wave(45, 0, 3, -50) }, arm_back: { rotate: wave(40, 0.5, 3, -35) }, head: { rotate: wave(9, 0, 3) } } },
  });
  rig.tune(zombies.shielded(hugging, dying(flailing, deaths.airlifted(swarm)), -50), { switch: { bones: swarm } });

local tinbath =
  local figure = always(timed('tinbath', zombies.giant, 76, 2, 62), { bubble1: drift(10, 44, 0, 'linear'), bubble2: drift(14, 56, 0.5, 'linear') });
  zombies.shielded(dying(rig.tune(figure, {
    attack: { bones: { arm_back: { rotate: blow(22, -48) }, weapon: { rotate: blow(48, -10) }, arm_front: { rotate: blow(-10, 20) } } },
  }), deaths.slipped), away=-60);

local pitcher =
  local waving = { wave: { rotate: wave(28, 0, 4) } };
  rig.tune(always(timed('pitcher', zombies.giant, 116, 2.3, 34), waving), {
    idle: { bones: { arm_front: { rotate: wave(2, 0.2) }, arm_back: { rotate: wave(3, 0.2) } } },
    move: { bones: { arm_front: { rotate: wave(3, 0.2) }, arm_back: { rotate: wave(4, 0.2) }, weapon: null } },
    attack: { bones: { arm_front: { rotate: blow(4, -20) }, arm_back: { rotate: blow(50, -30) }, weapon: { rotate: blow(66, -6) } } },
    call: rig.tune({ animations: zombies.call(1.2, 0.55, 42) }, { bones: { weapon: { rotate: rig.strike(-14, 34, 26, 0.55) } } }).animations,
    die: { bones: { weapon: { rotate: [[0.5, 0], [0.78, -80]] } } },
  });

local lord =
  local flap(cycles) = { rotate: wave(42, 0, cycles, 42) };
  local flapping = { wing_front: flap(5), wing_back: flap(5) };
  local at = 0.7;
  // The ball swells over his hand and is dashed down to the foot of the pole, where the real one takes over.
  local conjure(n, flourish) = {
    duration: 1.3,
    events: [[at, 'call']],
    bones: {
      ['ball' + n]: {
        alpha: [[0, 1], [at + 0.03, 1], [at + 0.03, 0]],
        scale: [[0, 0], [0.4, 0.7, 'outBack'], [0.54, 0.7], [at, 1]],
        x: [[0, -100], [0.54, -108], [at, 0, 'inCubic']],
        y: [[0, 220], [0.54, 320, 'outQuad'], [at, 0, 'inQuad']],
        rotate: [[0, 0], [at, 360, 'inSine']],
      },
      body: { rotate: rig.strike(-8, 9, 11, at) },
      arm_front: { rotate: rig.strike(-26, 34, 40, at) },
      arm_back: { rotate: rig.strike(24, -10, -14, at) },
      jaw: { y: rig.strike(-2, -6, -6, at) },
      tail: { rotate: rig.strike(-8, 20, 26, at) },
    } + flourish,
  };
  local dangle(lag) = { x: null, y: null, rotate: wave(11, lag) };
  rig.tune(zombies.hopper(speed('lord'), 1.5, 24, interval('lord')), {
    idle: { bones: { rook_front: { rotate: [[0.3, 0], [0.35, 28], [0.4, 0], [0.45, 28], [0.5, 0]] }, rook_back: { rotate: wave(6, 0.3, 2) } } },
    move: { bones: {
      leg_front: dangle(0.1),
      leg_back: dangle(0.25),
      body: { y: null },
      rook_front: { y: [[0, 12], [0.12, 0, 'inQuad'], [0.7, 0], [1, 12]] },
      wing_front: { rotate: [[0, 70], [0.15, 0], [0.6, 0], [0.75, 80], [0.87, 10], [1, 70]] },
      wing_back: { rotate: [[0.55, 0], [0.7, 80], [0.8, 10], [0.9, 70], [1, 0]] },
    } },
    // He is too high to reach a plant himself: he bows, kicks, and sends a rook.
    attack: { bones: flapping {
      root: { rotate: blow(9, -5) },
      body: { x: null },
      arm_front: { rotate: blow(8, -24) },
      arm_back: { rotate: blow(6, 18) },
      leg_front: { y: null, rotate: blow(-48, 22) },
      rook_front: { x: blow(-70, 6), y: blow(-120, 44), rotate: blow(30, -14) },
    } },
    attack1: conjure(1, { hat: { y: rig.strike(34, 10, 0, at), rotate: rig.strike(32, 8, 0, at) } }),
    attack2: conjure(2, { head: { x: wave(2.5, 0, 9) }, leg_front: { rotate: wave(7, 0, 9) }, leg_back: { rotate: wave(-7, 0, 9) } }),
    attack3: conjure(3, flapping { rook_front: { y: rig.strike(20, 50, 40, at) }, rook_back: { y: rig.strike(46, 50, 30, at) } }),
    die: { bones: flapping { rook_front: { x: [[0.1, 0], [0.8, -220]], y: [[0.1, 0], [0.8, 30]] }, rook_back: { x: [[0.15, 0], [0.8, -260]], y: [[0.15, 0], [0.8, 130]] } } },
  });

{
  zombie_tatters: timed('tatters', zombies.walker, 46, 1.35, 24),
  zombie_dolly: dying(dolly, deaths.upended),
  zombie_pothead: zombies.shielded(timed('pothead', zombies.walker, 52, 1.3, 26)),
  zombie_tearaway: dying(tearaway, deaths.outrun),
  zombie_barrow: barrow,
  zombie_flapper: dying(flapper, deaths.blownAway),
  zombie_bale: dying(bale, deaths.dropped),
  zombie_soggy: dying(soggy, deaths.melted),
  zombie_beekeeper: beekeeper,
  zombie_muffler: dying(timed('muffler', zombies.walker, 50, 1.1, 36), deaths.unravelled),
  zombie_tinbath: tinbath,
  zombie_pitcher: pitcher,
  zombie_lord: lord,
  zombie_roller: dying(zombies.pusher(speed('roller'), 80, 42, 1, 56, interval('roller')), deaths.flattened),
  zombie_hayball: zombies.ball(1, speed('hayball')),
  zombie_snowball: zombies.ball(2, speed('snowball'), 53),
  zombie_emberball: rig.tune(zombies.ball(3, speed('emberball')), {
    ani3_1: { bones: { flames: effects.flicker(0.16, 0, 9) } },
    ani3_2: { bones: { flames: effects.rise(50, 0, 0.6) } },
  }),
}
