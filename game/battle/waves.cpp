/*
 * Sends the waves of a level and moves the progress bar. Update counts a cooldown down and then
 * takes the next wave off _levelConfList. Each wave has its own queue and timer under its id, so a
 * new one may start while an older one is still spawning. When a queue runs dry, the battle is
 * checked for its end.
 */
#include "client/windows/ui_manager.h"
#include "game/battle/battle_logic.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/battle_setup.h"
#include "game/core/rules/levels.h"
#include "game/core/screens.h"

namespace HotFix::battle {

namespace {

constexpr float kProgressPerWave = 0.2F;
constexpr float kProgressPerSecond = 0.01F;

// With five waves, 5 left give 0, 4 left give 0.2 and none left gives 1.
float ProgressBefore(size_t lastWaves) { return 1 - kProgressPerWave * static_cast<float>(lastWaves); }

}  // namespace

void BattleLogic::Update(float deltaTime) {
  if (!_start) return;
  if (_refreshMonsterCd > 0) {
    _refreshMonsterCd -= deltaTime;
  } else if (_levelConf) {
    StartRefreshMonster();
    _refreshMonsterCd = static_cast<float>(_levelConf->Interval);
  }
  _battleModel->PassTime += deltaTime;
  UpdateZombieProcessFrame(deltaTime);
}

void BattleLogic::StartRefreshMonster() {
  if (_levelConfList.empty()) return;
  const int wave = _levelConfList.front();
  _levelConfList.pop_front();
  StartRefreshMonster(wave);
  UpdateZombieProcess();
}

void BattleLogic::StartRefreshMonster(int freshId) {
  _spawnQueues[freshId] =
      GameHelper::GetBornMonsterQueue(GameDataMgr::GetDataById<LevelConfiguration>(freshId));
  Timer& timer = _timerMap[freshId];
  // If the same id is started again, its old timer must not go on beside the new one.
  timer.Cancel();
  timer = Timer::Every(this, _levelConf->MonsterInterval, [this, freshId] { SpawnNext(freshId); });
}

void BattleLogic::SpawnNext(int freshId) {
  std::queue<int>& queue = _spawnQueues.at(freshId);
  if (!queue.empty()) {
    BornMonsterQueue(queue.front());
    queue.pop();
  }
  // Tested in the same tick as the last spawn, so the wave ends with its last monster and not an
  // interval later.
  if (!queue.empty()) return;
  _spawnQueues.erase(freshId);
  _timerMap.at(freshId).Cancel();
  OnBornMonsterQueueEnd();
}

// A task, so that a failure is logged and the wave goes on.
Task<> BattleLogic::BornMonsterQueue(int monsterId) {
  AddMonsterIntoBattle(CreateZombie(monsterId, {Lane::kRightEdge, 0}));
  if (GameHelper::IsKnowThisMonster(monsterId)) co_return;
  ModelOf<DungeonModel>().KnowMonster.push_back(monsterId);
  Pause();
  UIManager::Instance().ShowWindow<UIZombieTip>(true, monsterId, Resumer());
}

void BattleLogic::OnBornMonsterQueueEnd() {
  // Both are needed: the last wave may have started while an earlier one still has monsters
  // queued.
  _monsterBornOver = _levelConfList.empty() && _spawnQueues.empty();
  // If the wave brought nobody after all, no death is left to ask.
  CheckWinLose();
}

void BattleLogic::UpdateZombieProcess() {
  _currentZombieProcess = ProgressBefore(_levelConfList.size() + 1);
  GameEvent::Send(GameEventId::UpdateZombieProcess, _currentZombieProcess);
}

void BattleLogic::UpdateZombieProcessFrame(float time) {
  // The bar creeps only as far as the next wave's starting value, 0.2 in 20 seconds, and waits
  // there. If the wave comes sooner, UpdateZombieProcess makes it jump.
  if (_currentZombieProcess >= ProgressBefore(_levelConfList.size())) return;
  _currentZombieProcess += kProgressPerSecond * time;
  GameEvent::Send(GameEventId::UpdateZombieProcess, _currentZombieProcess);
}

}  // namespace HotFix::battle
