// Sweeps the lane once, carries off the zombies that it meets, and drops them at the right edge. Add the
// component to an object in the bullet layer, whose width sets the speed, and set Logic.
#pragma once

#include "game/battle/lane.h"
#include "game/widgets/item_base.h"

class ItemTornado : public ItemBase {
 public:
  void Update(float deltaTime) override;

  float Speed = 0;
  ZombieList PassZombieList;
  Ref<BattleLogic> Logic;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void OnBattleEnd() { Destroy(gameObject()); }
  void CheckPassZombie();
};
