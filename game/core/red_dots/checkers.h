// When each red dot shows: one checker for each class that has dots.
#pragma once

#include "game/core/red_dots/i_hot_check.h"

namespace Assets::mgr::hot::checker {

class HomeHotChecker final : public IHotCheck {
 public:
  HomeHotChecker() { Init(); }

 private:
  void RegisterAllCheckFunc() override;
};

class PlantLevelUpChecker final : public IHotCheck {
 public:
  PlantLevelUpChecker() { Init(); }

 private:
  void RegisterAllCheckFunc() override;
};

class ItemShowPlantChecker final : public IHotCheck {
 public:
  ItemShowPlantChecker() { Init(); }

 private:
  void RegisterAllCheckFunc() override;
};

class PlantLotteryChecker final : public IHotCheck {
 public:
  PlantLotteryChecker() { Init(); }

 private:
  void RegisterAllCheckFunc() override;
};

}  // namespace Assets::mgr::hot::checker
