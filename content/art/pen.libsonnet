// Writes SVG for the generated sprites. Outlines (`disc`, `box`, `burst`...) return path data; marks
// (`solid`, `flat`, `line`...) return elements, which are joined with `+`, back to front.
// Everything is concatenated, since std.format is too slow for drawings of this length.
local palette = import 'kit/palette.libsonnet';

local radians(degrees) = degrees * 3.14159265 / 180;
local short(number) = std.floor(number * 8 + 0.5) / 8;
local pair(x, y) = short(x) + ' ' + short(y) + ' ';
local polar(radius, degrees) = pair(radius * std.sin(radians(degrees)), -radius * std.cos(radians(degrees)));
local join(parts) = std.join('', parts);
local times(count, draw) = join(std.makeArray(count, draw));
local idOf(text) = 'i' + std.substr(std.md5(text), 0, 8);
local path(d, attributes) = '<path d="' + d + '" ' + attributes + '/>';
local opacity(value) = if value == 1 then '' else ' opacity="' + value + '"';

// Documents.
local svg(width, height, body, attributes='', origin=[0, 0]) =
  '<svg xmlns="http://www.w3.org/2000/svg" width="' + width + '" height="' + height + '" viewBox="'
  + pair(-origin[0], -origin[1]) + width + ' ' + height + '" ' + attributes
  + '><g stroke-width="4" stroke-linejoin="round" stroke-linecap="round">' + body + '</g></svg>';
local centred(width, height, body, attributes='') = svg(width, height, body, attributes, [width / 2, height / 2]);

// Outlines.
local oval(x, y, rx, ry) =
  local half = 'a' + pair(rx, ry) + '0 1 1 ';
  'M' + pair(x - rx, y) + half + pair(2 * rx, 0) + half + pair(-2 * rx, 0) + 'z';
local box(x, y, width, height, r) =
  local corner(dx, dy) = 'a' + pair(r, r) + '0 0 1 ' + pair(dx, dy);
  'M' + pair(x + r, y) + 'h' + (width - 2 * r) + corner(r, r) + 'v' + (height - 2 * r) + corner(-r, r)
  + 'h' + (2 * r - width) + corner(-r, -r) + 'v' + (2 * r - height) + corner(r, -r) + 'z';

// Marks.
local flat(d, colour, alpha=1) = path(d, 'fill="' + colour + '"' + opacity(alpha));
local line(d, colour=palette.ink, width=4, alpha=1) =
  path(d, 'fill="none" stroke="' + colour + '" stroke-width="' + width + '"' + opacity(alpha));
local group(attributes, body) = '<g ' + attributes + '>' + body + '</g>';
local at(x, y, body, turn=0, scale=1) =
  group('transform="translate(' + pair(x, y) + ') rotate(' + turn + ') scale(' + scale + ')"', body);
local within(d, body) =
  local id = idOf(d);
  '<clipPath id="' + id + '">' + path(d, '') + '</clipPath>' + group('clip-path="url(#' + id + ')"', body);
local shaded(d, tone, marks='', light=[-3, -5]) =
  flat(d, tone.shade) + within(d, at(light[0], light[1], flat(d, tone.base)) + marks);
local gradient(kind, attributes, d, stops) =
  local list = join([
    '<stop offset="' + stop[0] + '" stop-color="' + stop[1] + '" stop-opacity="'
    + (if std.length(stop) > 2 then stop[2] else 1) + '"/>'
    for stop in stops
  ]);
  local id = idOf(kind + attributes + list);
  '<' + kind + ' id="' + id + '" ' + attributes + '>' + list + '</' + kind + '>' + flat(d, 'url(#' + id + ')');

{
  svg: svg,
  centred: centred,  // the origin is in the middle
  icon(body, size=96): centred(size, size, body),
  sliced(width, height, borders, body):  // borders: left, top, right, bottom
    svg(width, height, body, 'data-slice="' + std.join(' ', [std.toString(b) for b in borders]) + '"'),
  soft: 'data-resolution="1"',

  pair: pair,
  polar: polar,  // clockwise from straight up
  oval: oval,
  disc(x, y, r): oval(x, y, r, r),
  box: box,
  rect(x, y, width, height): 'M' + pair(x, y) + 'h' + width + 'v' + height + 'h' + (-width) + 'z',
  burst(points, outer, inner):
    'M' + times(points * 2, function(i) polar(if i % 2 == 0 then outer else inner, i * 180 / points)) + 'z',
  scallop(lobes, radius, bulge):
    'M' + polar(radius, 0)
    + times(lobes, function(i) 'A' + pair(bulge, bulge) + '0 0 1 ' + polar(radius, (i + 1) * 360 / lobes)) + 'z',

  flat: flat,
  line: line,
  inked(d, colour, width=4): path(d, 'fill="' + colour + '" stroke="' + palette.ink + '" stroke-width="' + width + '"'),
  // Base tone over its shade, which shows on the side away from `light`; `marks` are clipped to the shape.
  shaded: shaded,
  solid(d, tone, marks='', light=[-3, -5], width=4): shaded(d, tone, marks, light) + line(d, width=width),
  cord(d, colour, width): line(d, width=width + 8) + line(d, colour, width),  // a thick stroke, outlined
  sparkle(x, y, r, colour='#fff'): at(x, y, flat('M0-10Q1-1 10 0 1 1 0 10-1 1-10 0-1-1 0-10z', colour), scale=r / 10),
  // A stop is [offset, colour] or [offset, colour, opacity].
  fade(d, stops): gradient('linearGradient', 'x2="0" y2="1"', d, stops),
  halo(d, stops): gradient('radialGradient', '', d, stops),

  at: at,
  within: within,
  mirrored(body): group('transform="scale(-1 1)"', body),
  faint(alpha, body): group(opacity(alpha), body),
  greyed(body):
    '<filter id="grey" color-interpolation-filters="sRGB"><feColorMatrix values='
    + '".2 .4 .1 0 .1 .2 .4 .1 0 .08 .2 .4 .1 0 .14 0 0 0 1 0"/></filter>' + group('filter="url(#grey)"', body),
  join: join,
  times: times,
  around(count, body): times(count, function(i) at(0, 0, body, i * 360 / count)),
  // A repeatable number in [0, 1) for scattering things.
  chance(seed): local wave = std.sin(seed * 12.9898 + 4.1) * 43758.5453; wave - std.floor(wave),
}
