/*
 * Copies a level's planting limits, sunlight and talent bonuses into BattleModel, and turns a wave
 * row into counts or a spawn queue. InitBattleModel comes first, as it stores the level id from
 * which the level queries find their row. The wave functions depend only on the row passed in and
 * share HordesOf, so both skip the same unused hordes.
 */
#include "game/core/rules/battle_setup.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/data/fields.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/plants.h"

namespace HotFix::helper::GameHelper {
namespace {

struct Horde {
  int monsterId;
  int count;
};

// In the order they appear.
std::vector<Horde> HordesOf(const LevelConfiguration* wave) {
  if (!wave) return {};
  std::vector<Horde> hordes{{wave->LittleMonsterID, wave->LittleMonsterNum},
                            {wave->MiddleMonsterID, wave->MiddleMonsterNum},
                            {wave->GreatMonsterID, wave->GreatMonsterNum}};
  // An id of 0 or less marks a horde that the wave does not use.
  std::erase_if(hordes, [](Horde horde) { return horde.monsterId <= 0; });
  return hordes;
}

}  // namespace

bool InitBattleModel(int dungeonId) {
  auto& battle = ModelOf<BattleModel>();
  // Set before the lookup, which reads it back. It stays set even when the level is missing and
  // the result is false.
  battle.LevelId = dungeonId;
  const LevelCfg* level = GetCurrentLevelConf();
  if (!level) return false;
  for (const Fields& entry : Entries(level->PlacementQuantity)) {
    const int plantId = entry.Int(0);
    // Entries for one plant add up, which is why the model must start cleared: an owned plant
    // listed with 2 and then 0 gets 2 + 1 = 3. A plant that is not owned still gets a key, with 0.
    battle.LimitPlantMap[plantId] += IsPlantOpen(plantId) ? std::max(entry.Int(1), 1) : 0;
  }
  battle.GoldAddSpeed = static_cast<float>(GetInBornAddAttributeValue(InBornType::GodAddSpeed));
  battle.RemainSun = level->TotalSunlight + GetInBornAddAttributeValue(InBornType::SunAdd);
  return true;
}

int GetBattleDungeonId() { return ModelOf<BattleModel>().LevelId; }

const LevelCfg* GetCurrentLevelConf() { return GameDataMgr::GetDataById<LevelCfg>(GetBattleDungeonId()); }

int GetCurrentSuperPlant() { return GameDataMgr::Require<LevelCfg>(GetBattleDungeonId()).Superplants; }

int GetCurrentDungeonMaxPlantCount(int plantId) {
  for (const Fields& entry :
       Entries(GameDataMgr::Require<LevelCfg>(GetBattleDungeonId()).PlacementQuantity)) {
    // The table's own number from the first match, without the ownership test or the minimum of 1
    // used for LimitPlantMap.
    if (entry.Int(0) == plantId) return entry.Int(1);
  }
  return 0;
}

CountMap GetMonsterMap(const LevelConfiguration* conf) {
  CountMap counts;
  for (const Horde horde : HordesOf(conf)) counts[horde.monsterId] = horde.count;
  return counts;
}

std::queue<int> GetBornMonsterQueue(const LevelConfiguration* conf) {
  std::queue<int> queue;
  for (const Horde horde : HordesOf(conf)) {
    for (int born = 0; born < horde.count; ++born) queue.push(horde.monsterId);
  }
  return queue;
}

}  // namespace HotFix::helper::GameHelper
