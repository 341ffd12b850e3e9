/*
 * Each button works out a new quantity and hands it to Choose, which stores, shows and reports it.
 * Choose checks no limits: the handlers keep them, and Init's currentNum is taken as it comes.
 */
#include "game/widgets/controls/syc_num.h"

#include <algorithm>

namespace {

constexpr int kLeast = 1;
constexpr int kBigStep = 10;

}  // namespace

void SycNum::ScriptGenerator() {
  Bind(m_textUseNum, "ControlSycNum/m_textUseNum");
  BindButton(m_btnReduce10, "m_btnReduce10", &SycNum::OnClickReduce10Btn);
  BindButton(m_btnReduce, "ControlSycNum/m_btnReduce", &SycNum::OnClickReduceBtn);
  BindButton(m_btnAdd, "ControlSycNum/m_btnAdd", &SycNum::OnClickAddBtn);
  BindButton(m_btnAdd10, "m_btnAdd10", &SycNum::OnClickAdd10Btn);
  BindButton(m_btnMax, "m_btnMax", &SycNum::OnClickMaxBtn);
}

void SycNum::BindButton(Ref<Button>& field, std::string_view path, void (SycNum::*onClick)()) {
  Bind(field, path);
  field->onClick.AddListener(this, std::bind_front(onClick, this));
}

void SycNum::Init(int currentNum, int maxNum, std::function<void(int)> changeAction) {
  _maxNum = maxNum;
  // Set before Choose, so that the first quantity already goes to the new listener.
  _numChangeAction = std::move(changeAction);
  Choose(currentNum);
}

// Stops at 1: from 7, max(-3, 1) gives 1. Unlike the single steps, the steps of ten report even
// when the quantity stays the same.
void SycNum::OnClickReduce10Btn() { Choose(std::max(_currentUseNum - kBigStep, kLeast)); }

void SycNum::OnClickReduceBtn() {
  if (_currentUseNum > kLeast) Choose(_currentUseNum - 1);
}

void SycNum::OnClickAddBtn() {
  if (_currentUseNum < _maxNum) Choose(_currentUseNum + 1);
}

// Capping before adding keeps the sum within the maximum: with a maximum of 25, 20 becomes min(20,
// 15) + 10 = 25, and 3 becomes 13.
void SycNum::OnClickAdd10Btn() { Choose(std::min(_currentUseNum, _maxNum - kBigStep) + kBigStep); }

void SycNum::Choose(int quantity) {
  _currentUseNum = quantity;
  SceneUtil::SetText(m_textUseNum, quantity);
  if (_numChangeAction) _numChangeAction(quantity);
}
