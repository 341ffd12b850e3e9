// What the five video offers of a day pay: gold, then diamonds.
[
  { id: 1, value: [300, 400, 500, 700, 1000] },
  { id: 2, value: [30, 40, 50, 60, 90] },
]
