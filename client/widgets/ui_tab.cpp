#include "client/widgets/ui_tab.h"

#include "client/widgets/scene_util.h"

void UITab::Created() {
  for (int k = 0; k < std::ssize(tabButtons); ++k) {
    SceneUtil::AddButtonClick(tabButtons[k], [tab = Ref<UITab>(this), k] {
      if (!tab->CheckTabCondition || tab->CheckTabCondition(k)) tab->Select(k);
    });
  }
}

void UITab::Show(int index) { Select(index == 0 ? beginIndex : index); }

void UITab::Select(int index) {
  currentIndex = index;
  UpdateButtonStatus(index);
}

void UITab::UpdateButtonStatus(int index) {
  for (int k = 0; k < std::ssize(tabButtons); ++k) {
    SceneUtil::SetGameObjectActive(tabButtons[k]->Find("state"), k == index);
    if (const Ref<Text> label = SceneUtil::FindChildComponent<Text>(tabButtons[k], "Text")) {
      label->color = k == index ? _chooseColor : _unChooseColor;
    }
  }
  for (int k = 0; k < std::ssize(tabObjs); ++k) tabObjs[k]->SetActive(k == index);
  if (TabChangeDelegate) {
    TabChangeDelegate(index, PageOf(index));
  } else {
    InvokeTabAction(index);
  }
}

void UITab::InvokeTabAction(int index) const {
  const auto entry = _freshFunc.find(index);
  if (entry == _freshFunc.end()) return;
  // A copy, since the action may register its own successor.
  if (const TabAction action = entry->second) action(PageOf(index), index);
}

Ref<GameObject> UITab::PageOf(int index) const {
  return index >= 0 && index < std::ssize(tabObjs) ? tabObjs[index] : nullptr;
}

void UITab::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("tabButtons", tabButtons);
  fields.Add("tabObjs", tabObjs);
  fields.Add("chooseColor", _chooseColor);
  fields.Add("unChooseColor", _unChooseColor);
  fields.Add("beginIndex", beginIndex);
}
