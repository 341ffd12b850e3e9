// Shows each registered red dot exactly while its rule holds, looking ten times a second. Screens and rows
// register their dots by event.
#pragma once

#include <map>
#include <memory>
#include <stack>

#include "client/singletons/singleton.h"
#include "engine/scene/game_object.h"
#include "engine/scene/type_handle.h"
#include "game/core/red_dots/i_hot_check.h"

namespace Assets::mgr {

class HotMgr : public Singleton<HotMgr> {
 public:
  static constexpr std::string_view HotObjectName = "red_hot";

  void Init();
  void CheckAllHot();

  // Replaces an earlier registration of the same dot. The dot of a class without a checker stays hidden.
  void OnHotPointRegister(Ref<GameObject> go, TypeHandle owner, std::pair<int, int> typeAndParam);
  // The dot stays as it was at the last check.
  void OnHotPointUnRegister(Ref<GameObject> go);

 private:
  struct Registration {
    TypeHandle owner;
    HotParam param;
  };

  void RegisterAllHotChecks();
  void RegisterAllHotEvent();
  bool Holds(const Registration& registration) const;

  std::map<TypeHandle, std::unique_ptr<IHotCheck>> _checks;
  std::map<Ref<GameObject>, Registration> _hotRegisters;
  std::stack<Ref<GameObject>> _hotObjs;
};

}  // namespace Assets::mgr
