/*
 * Carries a battle from set-up through pauses to its result and the clean-up. Init lists the
 * placed plants and the waves, StartFight starts the listed units, and later arrivals are started
 * one by one and join the same list, which Pause and Continue walk. Two flags share the state:
 * `_fighting` spans the whole fight, while `_start` drops during a pause. Winning and losing both
 * end in Finish, and Clear then empties the lists for the next Init.
 */
#include "game/battle/battle_logic.h"

#include "client/widgets/drag_handler.h"
#include "client/windows/ui_manager.h"
#include "game/battle/units/item_plant.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/game_const.h"
#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "game/core/screens.h"

namespace HotFix::battle {

namespace {

constexpr float kWinDelay = 1;
// In hit points of the plant that summons it.
constexpr float kSummonedHealth = 3;

}  // namespace

void BattleLogic::Started() {
  LoadTemplate(ZombiePrefab, "prefab_zombie");
  LoadTemplate(BulletPrefab, "prefab_bullet");
  LoadTemplate(DodgePrefab, "prefab_dodge");
  LoadTemplate(PlantPrefab, "prefab_item_plant");
  _battleModel = &ModelOf<BattleModel>();
}

// A template that is already set is kept. The load may finish after this returns and writes
// through the reference, so `field` must be a member and not a local.
void BattleLogic::LoadTemplate(Ref<GameObject>& field, std::string name) {
  if (field) return;
  _assetLoader.LoadAssetAsync<GameObject>(std::move(name),
                                          [&field](Ref<GameObject> loaded) { field = loaded; });
}

void BattleLogic::Init(PlantMap& plants, const LevelCfg& levelCfg, Ref<GameObject> bulletLayer) {
  _currentZombieProcess = 0;
  _levelConf = &levelCfg;
  _plants = &plants;
  _levelConfList.assign(levelCfg.LevelConfiguration.begin(), levelCfg.LevelConfiguration.end());
  // Ids without a configuration are dropped here, so they never count as waves still to start.
  std::erase_if(_levelConfList, [](int id) { return !GameDataMgr::GetDataById<LevelConfiguration>(id); });
  BulletLayer = bulletLayer;
  MonsterLayer = object().Child("zombieLayer/zombieLine");
  End = false;
  for (const auto& [cell, plant] : plants) Enlist(plant);
  GameEvent::AddEventListener(GameEventId::ItemPlantDie, {this, &BattleLogic::OnItemPlantDie});
}

// The counter is raised before use, so from its initial 1 the first unit gets 2. Neither Init nor
// Clear sets it back, so later battles go on counting.
void BattleLogic::Enlist(Ref<BattleActor> actor) {
  actor->Id = ++_currentIdIndex;
  _actors.push_back(actor);
}

void BattleLogic::StartFight() {
  // Set before the units start, so that a unit that asks running() while starting hears true.
  _fighting = _start = true;
  for (const Ref<BattleActor>& actor : _actors) Guarded([&] { actor->StartBattle(this); });
}

Ref<ItemZombie> BattleLogic::CreateZombie(int monsterId, Vec2 position) {
  const auto& conf = GameDataMgr::Require<MonsterCfg>(monsterId);
  const Ref<GameObject> copy = SceneUtil::CreateGameObject(ZombiePrefab, MonsterLayer);
  copy->SetLocalPosition(position);
  const Ref<ItemZombie> zombie = copy->GetComponent<ItemZombie>();
  zombie->Refresh(conf);
  _arriving.push_back(zombie);
  return zombie;
}

void BattleLogic::AddMonsterIntoBattle(Ref<ItemZombie> battleActor) {
  // From here the zombie holds off the win by being alive in `_zombies` and no longer by being in
  // the air.
  std::erase(_arriving, battleActor);
  battleActor->StartBattle(this);
  _zombies.push_back(battleActor);
  Enlist(battleActor);
  // A thrown zombie may land in a pause.
  if (!_start) battleActor->StopBattle();
}

void BattleLogic::AddPlantIntoBattle(const ItemPlant& src, int plantId, int index) {
  const auto& conf = GameDataMgr::Require<HeroCfg>(plantId);
  const Ref<GameObject> copy = SceneUtil::CreateGameObject(PlantPrefab, CellAt(index));
  // Like the plants that were placed, it can be neither moved nor selected in a fight.
  DragHandler::Get(copy)->SetEnabled(false);
  copy->GetComponent<Button>()->SetEnabled(false);
  const Ref<ItemPlant> plant = copy->GetComponent<ItemPlant>();
  plant->Refresh(conf, GameConst::PlantMaxLevel);
  plant->StartBattle(this);
  // Comes after Refresh and StartBattle so that this value stands: a summoner with a MaxHp of 300
  // gives 900. The cell should be free, as the next line replaces its entry in the map.
  plant->CurrentHp = src.MaxHp * kSummonedHealth;
  (*_plants)[index] = plant;
  Enlist(plant);
}

// Wins only when no zombie is still to come, none is in the air and the rest are dead. With no
// zombies at all the last test holds too. The active timer keeps further deaths from starting the
// delay again.
void BattleLogic::CheckWinLose() {
  if (!_fighting || !_monsterBornOver || !_arriving.empty() || _winTimer.active()) return;
  if (std::ranges::all_of(_zombies, [](const Ref<ItemZombie>& zombie) { return zombie->IsDead; })) {
    _winTimer = Timer::After(this, kWinDelay, [this] { BattleWin(); });
  }
}

void BattleLogic::BattleWin() {
  if (!_fighting) return;
  Finish(true);
  GameEvent::Send(GameEventId::UpdateZombieProcess, 1.0F);
}

void BattleLogic::BattleLose() {
  if (_fighting) Finish(false);
}

void BattleLogic::Finish(bool won) {
  // Cleared first, so that a Resumer called later, or a second result, does nothing.
  _fighting = false;
  _winTimer.Cancel();
  Pause();
  End = true;
  UIManager::Instance().ShowWindow<UIGameOver>(true, won);
  GameEvent::Send(GameEventId::BattleEnd);
}

void BattleLogic::Pause() {
  _start = false;
  for (const Ref<BattleActor>& actor : _actors) actor->StopBattle();
  for (const auto& [wave, timer] : _timerMap) timer.Pause();
  GameEvent::Send(GameEventId::BattlePause);
}

void BattleLogic::Continue() {
  if (!_fighting) return;
  _start = true;
  for (const Ref<BattleActor>& actor : _actors) actor->ContinueBattle();
  for (const auto& [wave, timer] : _timerMap) timer.Resume();
  GameEvent::Send(GameEventId::BattleContinue);
}

Action BattleLogic::Resumer() {
  // Holds a Ref and not a bare `this`, as the screen may close after the battle object is gone.
  return [self = Ref<BattleLogic>(this)] {
    if (self) self->Continue();
  };
}

void BattleLogic::Clear() {
  _fighting = _start = _monsterBornOver = ShowRepel = false;
  _levelConf = nullptr;
  _levelConfList.clear();
  _spawnQueues.clear();
  _refreshMonsterCd = 0;
  _winTimer.Cancel();
  // Each list is emptied before its loop runs, so a call that comes back here meets an empty
  // member and cannot disturb the loop. Units are cleared before the zombies among them are
  // destroyed.
  for (const auto& [wave, timer] : std::exchange(_timerMap, {})) timer.Cancel();
  for (const Ref<BattleActor>& actor : std::exchange(_actors, {})) actor->Clear();
  for (const Ref<ItemZombie>& zombie : std::exchange(_zombies, {})) Destroy(zombie->gameObject());
  for (const Ref<ItemZombie>& zombie : std::exchange(_arriving, {})) {
    // It must not land in what is left of this frame.
    Tweens::Kill(zombie->gameObject());
    Destroy(zombie->gameObject());
  }
}

}  // namespace HotFix::battle
