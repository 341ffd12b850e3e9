// The level map's pages: the sprites "map_1" to "map_8", each in the atlas of its own name.
{
  pageSize: [1000, 1000],
  // Where a page's five levels stand, from its centre with y up. The path is drawn through them, with a clearing
  // 130 wide at each.
  stops: [[-395, -100], [-200, 55], [0, -90], [200, 70], [395, -30]],
  // The middle of a level's button lies this far above its stop, since a zombie stands there.
  nodeLift: 24,
}
