// A tab bar: a button and a page for each tab. A button may have a "state" child, shown while it is chosen,
// and a "Text" child.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/game_object.h"

class UITab : public Component {
 public:
  // The page is empty for a tab that has none.
  using TabAction = std::function<void(Ref<GameObject> page, int index)>;
  using OnTabChange = std::function<void(int index, Ref<GameObject> page)>;

  // Index 0 stands for `beginIndex`. CheckTabCondition is not asked.
  void Show(int index);
  void UpdateButtonStatus(int index);
  int CurrentIndex() const { return currentIndex; }
  Ref<GameObject> CurrentObject() const { return PageOf(currentIndex); }

  void RegisterTabAction(int index, TabAction action) { _freshFunc[index] = std::move(action); }
  // For the next tab.
  void RegisterTabAction(TabAction action) {
    RegisterTabAction(static_cast<int>(_freshFunc.size()), std::move(action));
  }
  void InvokeTabAction(int index) const;
  void InvokeTabAction() const { InvokeTabAction(currentIndex); }

  void DeclareFields(FieldList& fields) override;

  std::vector<Ref<GameObject>> tabButtons;
  std::vector<Ref<GameObject>> tabObjs;
  int beginIndex = 0;
  // When set, a selection calls this and not the tab's action.
  OnTabChange TabChangeDelegate;
  // When set, a tap on a tab that it refuses does nothing.
  std::function<bool(int index)> CheckTabCondition;

 protected:
  void Created() override;

 private:
  void Select(int index);
  Ref<GameObject> PageOf(int index) const;

  Color _chooseColor = kWhite;
  Color _unChooseColor = kWhite;
  int currentIndex = 0;
  std::map<int, TabAction> _freshFunc;
};
