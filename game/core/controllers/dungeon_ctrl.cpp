/*
 * Writes the outcome of a won level into DungeonModel, whose pointer Init has to set first, and
 * announces it by events.
 */
#include "game/core/controllers/dungeon_ctrl.h"

#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/levels.h"

namespace Assets::mgr::ctrl {

void DungeonCtrl::Init() { _dungeonModel = &ModelOf<DungeonModel>(); }

void DungeonCtrl::RequestUpdateDungeonStar(int id, const IntList& stars) {
  if (id == _dungeonModel->CurrentId) ++_dungeonModel->CurrentId;
  GameEvent::Send(GameEventId::CurrentLevelChange);
  IntList& earned = _dungeonModel->StarMap[id];
  // The list can only grow, so a shorter result does not drop stars earned before.
  earned.resize(std::max(earned.size(), stars.size()));
  for (size_t star = 0; star < stars.size(); ++star) {
    // Earned 1,0,0 and a new 0,1,0 give 1,1,0.
    if (earned[star] == 0) earned[star] = stars[star];
  }
  GameEvent::Send(GameEventId::DungeonStarChange, id, earned);
}

bool DungeonCtrl::IsFirstGainReward(int levelId) const { return GameHelper::IsFirstPassLevel(levelId); }

}  // namespace Assets::mgr::ctrl
