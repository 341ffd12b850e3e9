// The one lane of a battle: its measures, and what stands and moves on it. The zombie line, the bullet layer
// and the list of cells share one x axis.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/ref.h"
#include "game/core/namespaces.h"

class BattleActor;
class ItemZombie;

namespace Assets::Interface::item {
class ItemBullet;
class ItemDaifu;
class ItemPlant;
}  // namespace Assets::Interface::item

namespace HotFix::battle {

class BattleLogic;

// By the index of the cell.
using PlantMap = std::map<int, Ref<ItemPlant>>;
using ActorList = std::vector<Ref<BattleActor>>;
using PlantList = std::vector<Ref<ItemPlant>>;
using ZombieList = std::vector<Ref<ItemZombie>>;

namespace Lane {
inline constexpr float kRightEdge = 667;
inline constexpr float kLeftEdge = -667;
inline constexpr float kCellWidth = 132;
inline constexpr int kCells = 8;
}  // namespace Lane

}  // namespace HotFix::battle
