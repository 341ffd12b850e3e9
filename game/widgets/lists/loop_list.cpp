/*
 * Supplies a RecyclingList with cells: GetObject copies the template, and ProvideData then sends
 * the copy its element or index.
 */
#include "game/widgets/lists/loop_list.h"

namespace Assets::Interface::util {

void LoopList::Reload(int count, int toIndex) {
  if (count >= 0) list()->SetTotalCount(count);
  list()->ScrollToCell(toIndex);
}

void LoopList::ReloadData(std::vector<std::any> datas) {
  // Replaced before the count changes, because cells read their element from here.
  _datas = std::move(datas);
  list()->SetTotalCount(static_cast<int>(_datas->size()));
  list()->RefillCells();
}

Ref<GameObject> LoopList::GetObject(int /*index*/) { return Instantiate(item); }

void LoopList::ProvideData(Ref<GameObject> cell, int index) {
  // A count set by the other Reload must not exceed the stored data, or at() throws.
  cell->Send(kCellMessage, _datas ? _datas->at(index) : std::any(index));
}

void LoopList::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("item", item);
}

}  // namespace Assets::Interface::util
