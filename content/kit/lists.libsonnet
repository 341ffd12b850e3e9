// Rows, columns, grids and scroll views. The layouts are additions to any node:
//   ui.node('buttons', ui.bottom(0, 80, 600, 84), [...]) + ui.row(24)
// `fields` are those of the layout component, such as { alignment: [0, 1], padding: [8, 8, 8, 8] }.
local nodes = import 'kit/nodes.libsonnet';
local places = import 'kit/places.libsonnet';

local contentPlaces = {
  vertical: places.alongTop(0, 0) + { pivot: [0.5, 1] },
  horizontal: places.alongLeft(0, 0) + { pivot: [0, 0.5] },
};

{
  row(spacing=12, fields={}): nodes.with({ RowLayout: { spacing: spacing } + fields }),
  column(spacing=12, fields={}): nodes.with({ ColumnLayout: { spacing: spacing } + fields }),
  grid(cellSize, spacing=12, columns=0, fields={}):
    nodes.with({ GridLayout: { cellSize: cellSize, spacing: [spacing, spacing], columns: columns, alignment: [0.5, 1] } + fields }),

  // The node takes the size of its layout or its text.
  fitWidth: nodes.with({ SizeFitter+: { horizontal: true } }),
  fitHeight: nodes.with({ SizeFitter+: { vertical: true } }),
  // The layout above leaves the node where it is.
  unplaced: nodes.with({ LayoutIgnore: {} }),

  // Its children, which code fills or shows by index.
  fixedList(name, place, children): nodes.node(name, place, children, { UIGoList: {} }),

  // `children` go in "view/content", which grows with `layout` (a row, a column or a grid).
  scrollView(name, place, layout, direction='vertical', children=[]): nodes.node(name, place, [
    nodes.node('view', places.fill(), [
      nodes.node('content', contentPlaces[direction], children, { SizeFitter: { [direction]: true } }) + layout,
    ], { RectMask: {} }),
  ], { ScrollView: { content: 'view/content', direction: direction } }),
}
