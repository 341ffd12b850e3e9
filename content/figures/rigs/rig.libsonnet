// What rigs are made of. docs/figures.md describes the format.
local merge(base, changes) =
  if std.isObject(changes) then
    {
      [key]: if key in changes then merge(if key in base then base[key] else {}, changes[key]) else base[key]
      for key in std.objectFields(base + changes)
      if !(key in changes && changes[key] == null)
    }
  else changes;

local pi = 3.14159265;
local keysPerWave = 12;

{
  pi: pi,

  // Lays `changes` over the animations of `rig`: objects are merged, null removes, all else replaces.
  tune(rig, changes, parents={}):: merge(rig, { animations: changes, parents: parents }),

  // A sine about `rest` that loops. `lag`, a share of one cycle, makes a bone trail another.
  wave(amplitude, lag=0, cycles=1, rest=0)::
    local count = keysPerWave * cycles;
    [[i / count, rest + amplitude * std.sin(2 * pi * (i / keysPerWave - lag)), 'linear'] for i in std.range(0, count)],

  // For the scaleY of eyes.
  blink(at=0.7, length=0.07):: [[at, 1], [at + length * 0.4, 0.1, 'inQuad'], [at + length, 1, 'outQuad']],

  // Winds up slowly, snaps to `snap` at the time `at`, swings on to `follow` and settles. The three are offsets from `rest`.
  strike(windUp, snap, follow, at=0.45, rest=0)::
    local left = 1 - at;
    [
      [0, rest],
      [at * 0.75, rest + windUp],
      [at, rest + snap, 'inQuad'],
      [at + left * 0.22, rest + follow, 'outQuad'],
      [at + left * 0.68, rest - follow * 0.18],
      [1, rest],
    ],

  // A strike that stretches a bone upwards (below 0: squashes it) and keeps its bulk.
  squash(windUp, snap, follow, at=0.45):: {
    scaleY: $.strike(windUp, snap, follow, at, 1),
    scaleX: $.strike(-windUp * 0.8, -snap * 0.8, -follow * 0.8, at, 1),
  },
}
