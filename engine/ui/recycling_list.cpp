/*
 * Keeps cells only for the indexes in or near view, taking them from a CellSource and handing them
 * back as the content moves. Each Update lets ScrollView move the content first, and Refresh then
 * picks the cells for the new offset. The fetching and returning is reached only through Refresh,
 * so the methods below it rely on its check of _source. Places and sizes all come from one shared
 * _cellLength, which AddCell measures.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

namespace {

// A cell that shows less than this is out of view, so that a rounding error makes none.
constexpr float kSliver = 0.5F;

// Hangs `object` on one side of its parent along an axis, with the length given.
void PinToSide(GameObject& object, int axis, float side, float length) {
  Placement placement = object.placement();
  placement.anchorMin[axis] = placement.anchorMax[axis] = side;
  placement.sizeDelta[axis] = length;
  object.SetPlacement(placement);
}

}  // namespace

void RecyclingList::SetSource(Ref<CellSource> source) {
  _source = source;
  Refresh();
}

void RecyclingList::RefillCells(int first) {
  // The request stays pending while Refresh cannot run, and a later Update carries it out; a newer
  // request replaces it.
  _pendingRefill = first;
  Refresh();
}

void RecyclingList::ScrollToCell(int index) {
  if (index >= 0 && index < _totalCount) RefillCells(index);
}

void RecyclingList::Update(float deltaTime) {
  ScrollView::Update(deltaTime);
  Refresh();
}

// Along the heading, from the content's start to the cell's.
float RecyclingList::DistanceTo(int index) const {
  return _paddingStart + static_cast<float>(index) * (_cellLength + _spacing);
}

float RecyclingList::ViewportStart() const {
  const Rect view = viewport().rect();
  return std::lerp(view.min[axis()], view.max[axis()], startSide());
}

void RecyclingList::Refresh() {
  // A cell that is not active in the scene is not ready for its data.
  if (!_source || !content()->activeInHierarchy()) return;
  // A length of 0 means that no cell was measured yet. AddCell sets at least 1, so this cause
  // arises only before the first cell.
  if (_pendingRefill || (_cellLength == 0 && _totalCount > 0)) {
    StartFrom(std::exchange(_pendingRefill, {}).value_or(0));
  }
  SizeContent();
  ShowCellsInView();
}

void RecyclingList::StartFrom(int index) {
  ReturnCellsOutside(0, -1);
  if (_totalCount <= 0) return;
  index = std::clamp(index, 0, _totalCount - 1);
  SizeContent();
  AddCell(index);
  // Only now is _cellLength up to date, and JumpTo clamps against the content's size.
  SizeContent();
  JumpTo(ViewportStart() - heading() * (DistanceTo(index) - _paddingStart));
}

void RecyclingList::SizeContent() {
  Placement placement{.anchorMin = Vec2(0), .anchorMax = Vec2(1)};
  placement.anchorMin[axis()] = placement.anchorMax[axis()] = placement.pivot[axis()] = startSide();
  placement.anchoredPosition[axis()] = content()->anchoredPosition()[axis()];
  // Three cells of 100 with spacing 10 and paddings of 5 and 20 give 335 - 10 + 20 = 345, as no
  // gap follows the last cell.
  placement.sizeDelta[axis()] = _totalCount > 0 ? DistanceTo(_totalCount) - _spacing + _paddingEnd : 0;
  content()->SetPlacement(placement);
}

void RecyclingList::ShowCellsInView() {
  if (_cellLength == 0) return;
  const float pitch = _cellLength + _spacing;
  const float reach = _margin - kSliver;
  const float from = (ViewportStart() - offset()) * heading() - _paddingStart;
  const float to = from + viewport().size()[axis()];
  // With cells of 100, spacing 10, no margin or padding and a view from 250 to 550, first is
  // ceil(150.5 / 110) = 2 and last is floor(549.5 / 110) = 4. Cell 5, which starts at 550, stays
  // out.
  const int first = std::max(static_cast<int>(std::ceil((from - reach - _cellLength) / pitch)), 0);
  const int last = std::min(static_cast<int>(std::floor((to + reach) / pitch)), _totalCount - 1);
  ReturnCellsOutside(first, last);
  for (int index = first; index <= last; ++index) {
    if (!_cells.contains(index)) AddCell(index);
  }
}

void RecyclingList::ReturnCellsOutside(int first, int last) {
  for (auto entry = _cells.begin(); entry != _cells.end();) {
    if (entry->first >= first && entry->first <= last) {
      ++entry;
      continue;
    }
    const Ref<GameObject> cell = entry->second;
    entry = _cells.erase(entry);
    if (cell) _source->ReturnObject(cell);
  }
}

void RecyclingList::AddCell(int index) {
  const Ref<GameObject> cell = _source->GetObject(index);
  _cells[index] = cell;
  cell->SetParent(content(), false);
  const auto next = _cells.upper_bound(index);
  if (next != _cells.end() && next->second) cell->SetSiblingIndex(next->second->siblingIndex());

  _cellLength = std::max(cell->placement().sizeDelta[axis()], 1.0F);
  PinToSide(*cell, axis(), startSide(), _cellLength);
  Vec2 position = cell->anchoredPosition();
  // In a column that is not reversed, cell 2 of length 100 with spacing 10, no padding and a
  // centred pivot gets -220 - 50 = -270, and so covers -220 to -320.
  position[axis()] = heading() * DistanceTo(index) + (cell->pivot()[axis()] - startSide()) * _cellLength;
  cell->SetAnchoredPosition(position);
  cell->SetActive(true);
  _source->ProvideData(cell, index);
}

void RecyclingList::DeclareFields(FieldList& fields) {
  ScrollView::DeclareFields(fields);
  fields.Add("reversed", _reversed);
  fields.Add("spacing", _spacing);
  fields.Add("paddingStart", _paddingStart);
  fields.Add("paddingEnd", _paddingEnd);
  fields.Add("margin", _margin);
}
