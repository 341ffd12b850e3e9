// Where a node stands in its parent. The pivot stays in the node's middle, so x and y always lead to its centre.
// With no width the node keeps the usual size of its kind; with no height it is square.
local sized(w, h) = if w == null then {} else { size: [w, if h == null then w else h] };

local anchored(ax, ay) = function(x=0, y=0, w=null, h=null) {
  anchorMin: [ax, ay],
  anchorMax: [ax, ay],
  position: [if ax == 1 then -x else x, if ay == 1 then -y else y],
} + sized(w, h);

local spanning(min, max, position, size) = { anchorMin: min, anchorMax: max, position: position, size: size };

{
  // From the parent's centre, y up.
  at: anchored(0.5, 0.5),
  // For a child that a row, a column or a grid places.
  sized(w, h=null): sized(w, h),

  // Inwards from the named edges: topRight(60, 50) is 60 from the right and 50 from the top.
  top: anchored(0.5, 1),
  bottom: anchored(0.5, 0),
  left: anchored(0, 0.5),
  right: anchored(1, 0.5),
  topLeft: anchored(0, 1),
  topRight: anchored(1, 1),
  bottomLeft: anchored(0, 0),
  bottomRight: anchored(1, 0),

  // The whole parent, less margins. fill(8) leaves 8 all round; fill(8, 4), 8 at the sides and 4 above and below.
  fill(left=0, top=left, right=left, bottom=top):
    spanning([0, 0], [1, 1], [(left - right) / 2, (bottom - top) / 2], [-left - right, -top - bottom]),
  // Bands along one edge, with their middle `y` or `x` from it, and `margin` short of both ends.
  alongTop(y, h, margin=0): spanning([0, 1], [1, 1], [0, -y], [-2 * margin, h]),
  alongBottom(y, h, margin=0): spanning([0, 0], [1, 0], [0, y], [-2 * margin, h]),
  alongLeft(x, w, margin=0): spanning([0, 0], [0, 1], [x, 0], [w, -2 * margin]),
  alongRight(x, w, margin=0): spanning([1, 0], [1, 1], [-x, 0], [w, -2 * margin]),

  // The offset of item `index` of `count`, `step` apart and centred on 0.
  spread(index, count, step): (index - (count - 1) / 2) * step,
}
