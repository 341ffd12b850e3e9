// A quantity from 1 to a maximum, with buttons for -10, -1, +1, +10 and the maximum.
#pragma once

#include <functional>

#include "client/widgets/view.h"

class SycNum : public View {
 public:
  // `changeAction`, if any, hears every quantity that is shown, this first one too.
  void Init(int currentNum, int maxNum, std::function<void(int)> changeAction);
  int GetCurrentUseNum() const { return _currentUseNum; }

 protected:
  void Created() override { ScriptGenerator(); }

 private:
  void ScriptGenerator();
  void BindButton(Ref<Button>& field, std::string_view path, void (SycNum::*onClick)());
  void OnClickReduce10Btn();
  void OnClickReduceBtn();
  void OnClickAddBtn();
  void OnClickAdd10Btn();
  void OnClickMaxBtn() { Choose(_maxNum); }
  void Choose(int quantity);

  int _currentUseNum = 0;
  int _maxNum = 0;
  std::function<void(int)> _numChangeAction;
  Ref<Button> m_btnReduce10;
  Ref<Button> m_btnReduce;
  Ref<Button> m_btnAdd;
  Ref<Text> m_textUseNum;
  Ref<Button> m_btnAdd10;
  Ref<Button> m_btnMax;
};
