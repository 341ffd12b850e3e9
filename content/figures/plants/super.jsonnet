// The super plants, which stand in rays of light.
local plants = import 'figures/rigs/plants.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';
local touches = import 'figures/rigs/touches.libsonnet';
local wave = rig.wave, strike = rig.strike, squash = rig.squash;
local shot = plants.shotAt, toss = plants.tossAt;

local radiant(base, idle, attack) = rig.tune(base, {
  idle: { bones: idle { rays: { rotate: wave(14), scale: wave(0.05, 0, 2, 1) } } },
  attack: { bones: attack { rays: { scale: strike(-0.2, 0.2, 0.3, base.animations.attack.events[0][0], 1) } } },
});

{
  plant_rhubarb: radiant(plants.shooter(recoil=0.8, duration=0.7, breath=3, sway=0.45), {}, {
    body: { rotate: strike(6, 0, -4, shot), x: null },
    weapon: { x: null, rotate: strike(2, 0, 2, shot) } + squash(-0.12, 0.1, 0.22, shot) + { scaleX: null },
  }),

  plant_marrow: radiant(plants.shooter(duration=0.7, breath=3.6, sway=0.5), { flag: { rotate: wave(3, 0, 2) } }, {
    local rolled = { rotate: strike(0, 0, 50, shot) },
    base: { x: strike(0, 0, -16, shot) },
    shadow: { x: strike(0, 0, -16, shot) },
    body: { x: null, rotate: strike(0, 0, 7, shot), scaleX: strike(-0.16, 0.02, -0.08, shot, 1), scaleY: strike(0.24, -0.08, 0.06, shot, 1) },
    flag: { rotate: strike(3, -4, -14, shot) },
    wheel: rolled,
    wheel2: rolled,
  }),

  plant_cauliflower: radiant(plants.caster(hop=0, swell=0.45, breath=3.4, sway=0.6), { cloud: { scale: wave(0.035, 0.2, 2, 1) } }, {
    arm: { rotate: strike(34, -34, -30, shot) },
    head: { rotate: strike(5, -5, -3, shot) },
    cloud: { scale: strike(-0.1, 0.16, 0.2, shot, 1) },
    base: squash(0, -0.02, -0.07, shot),
  }),

  plant_asparagus: radiant(plants.thrower(duration=0.7, breath=3.2, sway=0.55), { cape: { rotate: wave(3, 0.2, 2) } }, {
    body: { rotate: strike(7, 0, -9, toss) },
    arm: { rotate: strike(24, 0, -44, toss) },
    weapon: { rotate: strike(-24, 0, 10, toss) },
    hat: { y: null, rotate: strike(-4, 4, 12, toss) },
    cape: { rotate: strike(3, -8, -14, toss) },
  }),
}
