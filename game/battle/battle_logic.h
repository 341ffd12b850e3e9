// Runs a battle: starts the waves, keeps the units, pauses them, decides the end, and tells every unit what
// is in its reach. One component serves all battles of a run: Init, StartFight, and after the end Clear.
#pragma once

#include <deque>
#include <optional>
#include <queue>

#include "client/assets/asset_loader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/timer.h"
#include "game/battle/lane.h"

struct BattleModel;
struct LevelCfg;

namespace HotFix::battle {

class BattleLogic : public Component {
 public:
  // The course of a battle (battle_logic.cpp).

  // `plants` stays the caller's and must outlive the battle; a summoned plant is added to it.
  void Init(PlantMap& plants, const LevelCfg& levelCfg, Ref<GameObject> bulletLayer);
  void StartFight();
  void Update(float deltaTime) override;
  // Pauses do not nest.
  void Pause();
  void StopBattle() { Pause(); }
  // These three do nothing unless a fight is under way.
  void Continue();
  void BattleWin();
  void BattleLose();
  // Destroys the zombies. The plants are their owner's to destroy.
  void Clear();

  // A fight is under way and not paused.
  bool running() const { return _start; }
  // For a screen that has paused the battle to call when it closes.
  Action Resumer();

  // It stands on the zombie line and keeps the battle from being won, but takes no part until it is added.
  Ref<ItemZombie> CreateZombie(int monsterId, Vec2 position);
  void AddMonsterIntoBattle(Ref<ItemZombie> battleActor);
  void AddPlantIntoBattle(const ItemPlant& src, int plantId, int index);
  void OnZombieDead() { CheckWinLose(); }
  void CheckWinLose();

  // Targets (board_queries.cpp). Each is the nearest living one that can be targeted, or empty.

  Ref<ItemPlant> GetPlantInAttackDistance(const ItemZombie& zombie) const;
  // For dealing damage: a zombie must have passed the right edge.
  Ref<ItemZombie> GetZombieInAttackDistance(const ItemPlant& plant, int scope) const;
  // For starting an attack: one on the edge will do.
  Ref<ItemZombie> GetZombieInAttackDistance(const ItemPlant& plant, int attackType, int score) const;
  Ref<BattleActor> GetActorInAttackDistance(const BattleActor& actor) const;
  Ref<BattleActor> GetBattleActorInAttackDistance(const BattleActor& actor, int attackType, int scope) const;
  Ref<ItemZombie> GetZombieInAttackDistanceOfDaifu() const;
  // A dead one counts.
  bool HaveZombieInDaifuDistance() const;
  // The first living zombie, in order of arrival, strictly between the two.
  Ref<ItemZombie> GetFirstZombieBetween(float left, float right) const;

  // Groups. Zombies are living ones, but plants include the dead, unless it says otherwise.

  ZombieList GetAllZombies() const;
  PlantList GetAllPlants() const;
  PlantList GetPlantInFrontOfZombie(const ItemZombie& monster) const;
  Ref<ItemPlant> RandomAPlantInFrontOfZombie(const ItemZombie& monster) const;
  ZombieList GetAllZombieFrontOfPlant(const ItemPlant& plant) const;
  // The living ones, `src` among them. Nothing unless a plant aims at a zombie.
  std::optional<PlantList> GetPlantBetweenPlantAndTarget(const BattleActor& src,
                                                         const BattleActor& target) const;
  // Dead zombies too.
  ActorList GetAllActorInTrapArea(const BattleActor& src, const ActorList& excludeList) const;
  // Within `scope` cells to either side of the cell of `src`.
  ActorList GetAllZombieInScope(const BattleActor& src, int scope) const;
  // Nothing for an unknown type.
  std::optional<ActorList> GetBoomTarget(const BattleActor& boomActor, Ref<BattleActor> attackActor,
                                         int type) const;
  // Touching a stretch of `scope` cells with `actor` in its middle.
  ZombieList GetZombieInScopeOfTarget(const BattleActor& actor, int scope,
                                      float gridWidth = Lane::kCellWidth) const;
  int GetDeadCount() const;
  int GetDeadCount(const BattleActor& actor, bool enemy) const;
  // The rightmost free cell under `target`, or -1.
  int GetCornBornIndex(const BattleActor& target, int scope) const;

  // The battle has been won or lost. It stays set until the next Init.
  bool End = false;
  // The tornado has been offered in this battle.
  bool ShowRepel = false;
  Ref<GameObject> MonsterLayer;
  Ref<GameObject> BulletLayer;
  Ref<GameObject> ZombiePrefab;
  Ref<GameObject> PlantPrefab;
  Ref<GameObject> BulletPrefab;
  Ref<GameObject> DodgePrefab;

 protected:
  void Started() override;

 private:
  void LoadTemplate(Ref<GameObject>& field, std::string name);
  void Enlist(Ref<BattleActor> actor);
  void Finish(bool won);
  void OnItemPlantDie(Ref<ItemPlant> /*plant*/) {}

  // The waves (waves.cpp).
  void StartRefreshMonster();
  void StartRefreshMonster(int freshId);
  void SpawnNext(int freshId);
  Task<> BornMonsterQueue(int monsterId);
  void OnBornMonsterQueueEnd();
  void UpdateZombieProcess();
  void UpdateZombieProcessFrame(float time);

  // Found through the plants, so there must be one.
  Ref<GameObject> CellAt(int index) const;

  AssetLoader _assetLoader{"battle_logic"};
  const LevelCfg* _levelConf = nullptr;
  BattleModel* _battleModel = nullptr;
  bool _fighting = false;  // From StartFight to the end, pauses included.
  bool _start = false;
  Timer _winTimer;

  PlantMap _noPlants;
  PlantMap* _plants = &_noPlants;
  // The dead stay in these two until Clear.
  ActorList _actors;
  ZombieList _zombies;
  ZombieList _arriving;  // Created but not yet added: thrown, and still in the air.
  int _currentIdIndex = 1;

  std::deque<int> _levelConfList;               // The waves that have not started.
  std::map<int, std::queue<int>> _spawnQueues;  // The zombies still to come, of each wave that has.
  std::map<int, Timer> _timerMap;
  float _refreshMonsterCd = 0;
  float _currentZombieProcess = 0;
  bool _monsterBornOver = false;
};

}  // namespace HotFix::battle
