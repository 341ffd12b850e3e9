// Plant levels and talents. A request that is refused changes nothing and sends no event.
#pragma once

#include "client/singletons/singleton.h"
#include "game/core/models/plant_model.h"
#include "game/core/namespaces.h"

namespace Assets::mgr::ctrl {

class PlantCtrl : public Singleton<PlantCtrl> {
 public:
  void Init();

  // Buys the next level, or the plant itself at level 0. The caller minds the highest level.
  void RequestUpgrade(int plantId);
  // The caller has checked that these two can be paid.
  void RequestActiveInBornItem(int id);
  void RequestActiveLevelAttrs(int id);
  // Unlocks the plant of the plant item `id`.
  void RequestAddHero(int id);

 private:
  PlantModel* _model = nullptr;
};

}  // namespace Assets::mgr::ctrl
