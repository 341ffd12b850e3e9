// A lasting effect on a unit.
#pragma once

#include "game/battle/lane.h"
#include "game/core/constants/enums.h"

struct BattleBuff {
  BattleBuff(::BuffType type, float time, float param1 = 0, float param2 = 0, float param3 = 0)
      : BuffType(type), BuffTime(time), Param1(param1), Param2(param2), Param3(param3) {}

  void Update(float deltaTime) {
    BuffTime -= deltaTime;
    PassTime += deltaTime;
  }
  bool IsOver() const { return BuffTime <= 0; }

  ::BuffType BuffType;
  Ref<BattleActor> Src;
  float BuffTime;  // Seconds left.
  float Param1;    // Frost: percent off the walking speed. Burn: percent of the source's attack, each tick.
  float Param2;    // Frost: percent off the attack speed.
  float Param3;
  int StackNum = 1;
  float PassTime = 0;  // Seconds since the last tick.
};
