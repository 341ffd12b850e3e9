// A scroll view over many cells of one size, of which only those in view exist. It sizes and places its
// content itself; the cells are the content's children, in the order of their indexes.
#pragma once

#include <map>
#include <optional>

#include "engine/ui/scroll_view.h"

// Makes, fills and takes back the cells of a RecyclingList.
class CellSource : public Component {
 public:
  virtual Ref<GameObject> GetObject(int index) = 0;
  virtual void ReturnObject(Ref<GameObject> cell) = 0;
  // The cell is active and in its place by now.
  virtual void ProvideData(Ref<GameObject> cell, int index) = 0;
};

class RecyclingList : public ScrollView {
 public:
  // A refill that was asked for before there was a source happens now.
  void SetSource(Ref<CellSource> source);

  int totalCount() const { return _totalCount; }
  void SetTotalCount(int count) { _totalCount = count; }

  // Returns every cell and fills the view anew, with cell `first` as near to its start as the ends allow.
  void RefillCells(int first = 0);
  // The same, but an index that the list does not have is refused.
  void ScrollToCell(int index);

  void Update(float deltaTime) override;
  void DeclareFields(FieldList& fields) override;

 private:
  // The side that cell 0 is on, as a fraction of a rectangle along the axis.
  float startSide() const { return (axis() == 1) != _reversed ? 1.0F : 0.0F; }
  // The sign of the way from a cell to the next.
  float heading() const { return 1 - 2 * startSide(); }
  float DistanceTo(int index) const;
  float ViewportStart() const;

  void Refresh();
  void StartFrom(int index);
  void SizeContent();
  void ShowCellsInView();
  void ReturnCellsOutside(int first, int last);
  void AddCell(int index);

  Ref<CellSource> _source;
  std::map<int, Ref<GameObject>> _cells;
  std::optional<int> _pendingRefill;
  int _totalCount = 0;
  float _cellLength = 0;  // Taken from the cells as they come.
  bool _reversed = false;
  float _spacing = 0;
  float _paddingStart = 0;
  float _paddingEnd = 0;
  float _margin = 0;
};
