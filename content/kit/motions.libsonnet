// Tweens to add to a node with `+`. Entrances play each time their screen is shown; idle motions never stop.
local tween(key, fields) = { components+: { ['TweenAnimation#' + key]: fields } };
local entrance(kind, fields) = tween(kind + 'In', { id: 'begin', kind: kind, from: true } + fields);
local idle(kind, fields) = tween(kind, { id: 'idle', kind: kind, autoplay: true, loops: -1, loopType: 'yoyo', ease: 'inOutSine' } + fields);

{
  popIn(delay=0, from=0.7): entrance('scale', { value: from, duration: 0.26, delay: delay, ease: 'outBack' }),
  fadeIn(delay=0): entrance('fade', { value: 0, duration: 0.18, delay: delay }),
  slideIn(dx, dy, delay=0): entrance('move', { value: [dx, dy], relative: true, duration: 0.3, delay: delay, ease: 'outCubic' }),
  // An entrance in reverse: the node leaves when its screen is shown.
  getAway(dx, dy, delay=0): entrance('move', { from: false, value: [dx, dy], relative: true, duration: 0.2, delay: delay }),
  // These play whenever the node itself is shown.
  appearing(from=0.7): tween('appear', { id: 'appear', kind: 'scale', autoplay: true, from: true, value: from, duration: 0.2, ease: 'outBack' }),
  emerging: tween('emerge', { id: 'appear', kind: 'fade', autoplay: true, from: true, value: 0, duration: 0.3 }),

  bob(height=8, seconds=0.8): idle('move', { value: [0, height], relative: true, duration: seconds }),
  pulse(scale=1.08, seconds=0.6): idle('scale', { value: scale, duration: seconds }),
  spin(seconds=16): idle('rotate', { value: -360, relative: true, duration: seconds, loopType: 'restart', ease: 'linear' }),
}
