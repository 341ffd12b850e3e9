// Base of the checkers: the rules of the red dots of one screen or row class.
#pragma once

#include <functional>
#include <map>

#include "game/core/red_dots/hot_param.h"

namespace Assets::mgr::hot {

// A subclass is final and calls Init in its constructor, so a checker is complete once made.
class IHotCheck {
 public:
  using CheckFunc = std::function<bool(const HotParam&)>;

  virtual ~IHotCheck() = default;

  void Init() { RegisterAllCheckFunc(); }
  void RegisterCheckFunc(int type, CheckFunc check) { _checkMap[type] = std::move(check); }
  // False for a kind that has no rule.
  bool CheckHot(const HotParam& param) const {
    const auto check = _checkMap.find(param.HotType);
    return check != _checkMap.end() && check->second(param);
  }

 private:
  virtual void RegisterAllCheckFunc() = 0;

  std::map<int, CheckFunc> _checkMap;
};

}  // namespace Assets::mgr::hot
