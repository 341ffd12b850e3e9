/*
 * Gives indexed access to placed objects. The methods reach them through Objs, directly or by way
 * of count(), so the list is collected on first use whichever is called first.
 */
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface::util {

const std::vector<Ref<GameObject>>& UIGoList::Objs() const {
  // Children are collected once; those added after that are not seen. While there are none, each
  // call looks again.
  if (objs.empty()) {
    for (const auto& child : object().children()) objs.emplace_back(child.get());
  }
  return objs;
}

Ref<GameObject> UIGoList::At(int index) const {
  if (index < 0 || index >= count()) Fail("the list {} has no object {}", object().path(), index);
  // Reads `objs` directly, which works only because count() above has filled it; the loops below
  // rely on the same order.
  return objs[index];
}

void UIGoList::RefreshObjs(Fill action) {
  for (int i = 0; i < count(); ++i) action(objs[i], i);
  // Kept only after the run, so a Refresh from within the action still uses the former one.
  _action = std::move(action);
}

void UIGoList::Refresh() const {
  for (int i = 0; _action && i < count(); ++i) _action(objs[i], i);
}

void UIGoList::SetShow(int index) const {
  for (int i = 0; i < count(); ++i) objs[i]->SetActive(i == index);
}

// Shows the first `count` objects and hides the rest: 2 shows indices 0 and 1. A count beyond the
// list shows them all.
void UIGoList::ShowCount(int count) const {
  for (int i = 0; i < this->count(); ++i) objs[i]->SetActive(i < count);
}

void UIGoList::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("objs", objs);
}

}  // namespace Assets::Interface::util
