// The arguments of a yes-or-no dialog, built by chained calls.
#pragma once

#include <string>

#include "engine/base/log.h"

// Gathers a dialog's two texts and two actions. Each setter moves its argument into place through
// Set and returns the same object, so calls chain from Create in any order, and a later call
// replaces an earlier value. Store the chain's result by value, since Create returns a temporary.
class PromptData {
 public:
  static PromptData Create() { return {}; }

  PromptData& SetTitle(std::string text) { return Set(_title, std::move(text)); }
  PromptData& SetContent(std::string text) { return Set(_content, std::move(text)); }
  PromptData& SetSure(Action action) { return Set(_sureAction, std::move(action)); }
  PromptData& SetCancel(Action action) { return Set(_cancelAction, std::move(action)); }

  const std::string& Title() const { return _title; }
  const std::string& Content() const { return _content; }
  const Action& SureAction() const { return _sureAction; }
  const Action& CancelAction() const { return _cancelAction; }

 private:
  template <class T>
  PromptData& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }

  std::string _title;
  std::string _content;
  Action _sureAction;
  Action _cancelAction;
};
