// Those that units ask every frame neither sort nor allocate.
#include <algorithm>
#include <cmath>

#include "game/battle/battle_logic.h"
#include "game/battle/rules/battle_helper.h"
#include "game/battle/rules/skill_kinds.h"
#include "game/battle/units/item_plant.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/data/lookup.h"
#include "game/core/helpers/chance.h"
#include "game/widgets/lists/ui_go_list.h"

namespace HotFix::battle {

namespace {

// Being alive is not enough: a unit can also refuse to be targeted for a while.
bool IsTarget(const BattleActor& unit) { return !unit.IsDead && !unit.IsNotBeTarget(); }

// Of the targets that pass `test`, which takes the zombie and its x. Of equals, the one that came first.
template <class Test>
Ref<ItemZombie> Leftmost(const ZombieList& zombies, Test test) {
  Ref<ItemZombie> found;
  // Infinity lets the first zombie that passes become the find, whatever its x.
  float least = INFINITY;
  for (const Ref<ItemZombie>& zombie : zombies) {
    const float x = zombie->ownX();
    // The strict comparison keeps the earlier of two equals: with x of 300, 200 and 200 the second
    // zombie is found. It also comes first because it is cheap and spares the other tests.
    if (x < least && IsTarget(*zombie) && test(*zombie, x)) {
      found = zombie;
      least = x;
    }
  }
  return found;
}

// At scope 1 the two bodies must touch, and each further step adds one width of the plant, not of
// a cell. With a plant 100 wide and a zombie 80 wide the reach is 90 at scope 1 and 190 at scope
// 2. A zombie level with the plant or behind it is out of reach.
Ref<ItemZombie> NearestInMelee(const ZombieList& zombies, const ItemPlant& plant, int scope) {
  const float cell = plant.cellX();
  const float width = plant.GetWidth();
  const float further = width * static_cast<float>(scope - 1);
  return Leftmost(zombies, [&](const ItemZombie& zombie, float x) {
    return x > cell && x - cell <= (zombie.GetWidth() + width) / 2 + further;
  });
}

// `List` lets a caller collect the zombies as plain actors. The result keeps the order of arrival.
template <class List = ZombieList, class Test>
List Select(const ZombieList& zombies, Test test) {
  List found;
  for (const Ref<ItemZombie>& zombie : zombies) {
    if (test(*zombie)) found.push_back(zombie);
  }
  return found;
}

// The map is sorted by key, so the plants come out in order of their cells.
template <class Test>
PlantList Select(const PlantMap& plants, Test test) {
  PlantList found;
  for (const auto& [cell, plant] : plants) {
    if (test(*plant)) found.push_back(plant);
  }
  return found;
}

}  // namespace

Ref<ItemPlant> BattleLogic::GetPlantInAttackDistance(const ItemZombie& zombie) const {
  Ref<ItemPlant> found;
  for (const auto& [cell, plant] : *_plants) {
    if (!BattleHelper::IsTouching(*plant, zombie) || !IsTarget(*plant)) continue;
    if (!found || plant->ownX() < found->ownX()) found = plant;
  }
  return found;
}

// Here the plant's own kind decides between melee and ranged, and `scope` matters for melee alone.
// A ranged plant reaches any distance to its right, up to the edge but not on it: a zombie at 667
// is not found.
Ref<ItemZombie> BattleLogic::GetZombieInAttackDistance(const ItemPlant& plant, int scope) const {
  if (plant.IsMelee()) return NearestInMelee(_zombies, plant, scope);
  const float cell = plant.cellX();
  return Leftmost(_zombies, [&](const ItemZombie&, float x) { return x > cell && x < Lane::kRightEdge; });
}

// The attack type decides here and not the plant, so a plant can ask for an attack unlike its
// usual one. The edge itself counts: a zombie at 667 is found.
Ref<ItemZombie> BattleLogic::GetZombieInAttackDistance(const ItemPlant& plant, int attackType,
                                                       int score) const {
  if (attackType == AttackKind::kMelee) return NearestInMelee(_zombies, plant, score);
  const float cell = plant.cellX();
  return Leftmost(_zombies, [&](const ItemZombie&, float x) { return x > cell && x <= Lane::kRightEdge; });
}

// Calls the overload with two arguments, so a plant attacks by its own kind at scope 1. An actor
// that is neither plant nor zombie makes the cast throw std::bad_cast.
Ref<BattleActor> BattleLogic::GetActorInAttackDistance(const BattleActor& actor) const {
  if (actor.IsPlant()) return GetZombieInAttackDistance(static_cast<const ItemPlant&>(actor), 1);
  return GetPlantInAttackDistance(dynamic_cast<const ItemZombie&>(actor));
}

// For a zombie the type and the scope are ignored; it reaches what it touches.
Ref<BattleActor> BattleLogic::GetBattleActorInAttackDistance(const BattleActor& actor, int attackType,
                                                             int scope) const {
  if (!actor.IsPlant()) return GetActorInAttackDistance(actor);
  return GetZombieInAttackDistance(static_cast<const ItemPlant&>(actor), attackType, scope);
}

// There is no left limit, so zombies that have passed the plants are found as well.
Ref<ItemZombie> BattleLogic::GetZombieInAttackDistanceOfDaifu() const {
  return Leftmost(_zombies, [](const ItemZombie&, float x) { return x < Lane::kRightEdge; });
}

bool BattleLogic::HaveZombieInDaifuDistance() const {
  return std::ranges::any_of(
      _zombies, [](const Ref<ItemZombie>& zombie) { return zombie->ownX() <= Lane::kRightEdge; });
}

Ref<ItemZombie> BattleLogic::GetFirstZombieBetween(float left, float right) const {
  for (const Ref<ItemZombie>& zombie : _zombies) {
    // Does not ask IsNotBeTarget, so a zombie that cannot be targeted at the moment may be
    // returned.
    if (const float x = zombie->ownX(); x > left && x < right && !zombie->IsDead) return zombie;
  }
  return {};
}

ZombieList BattleLogic::GetAllZombies() const {
  return Select(_zombies, [](const ItemZombie& zombie) { return !zombie.IsDead; });
}

PlantList BattleLogic::GetAllPlants() const {
  return Select(*_plants, [](const ItemPlant&) { return true; });
}

PlantList BattleLogic::GetPlantInFrontOfZombie(const ItemZombie& monster) const {
  return Select(*_plants, [&](const ItemPlant& plant) { return plant.cellX() <= monster.ownX(); });
}

Ref<ItemPlant> BattleLogic::RandomAPlantInFrontOfZombie(const ItemZombie& monster) const {
  return MiscHelper::RandomItem(GetPlantInFrontOfZombie(monster));
}

ZombieList BattleLogic::GetAllZombieFrontOfPlant(const ItemPlant& plant) const {
  const float cell = plant.cellX();
  return Select(_zombies, [&](const ItemZombie& zombie) { return !zombie.IsDead && zombie.ownX() >= cell; });
}

std::optional<PlantList> BattleLogic::GetPlantBetweenPlantAndTarget(const BattleActor& src,
                                                                    const BattleActor& target) const {
  if (!src.IsPlant() || target.IsPlant()) return std::nullopt;
  return Select(*_plants, [&](const ItemPlant& plant) {
    // Both ends are included, which is what brings in `src` itself. The source is measured by its
    // cell and the target by where it stands.
    return !plant.IsDead && plant.cellX() >= src.cellX() && plant.cellX() <= target.ownX();
  });
}

ActorList BattleLogic::GetAllActorInTrapArea(const BattleActor& src, const ActorList& excludeList) const {
  // The zombie is taken as non-const because its address is looked up among the references to
  // actors in `excludeList`.
  return Select<ActorList>(_zombies, [&](ItemZombie& zombie) {
    return BattleHelper::IsInTrapArea(src, zombie) && !Contains(excludeList, &zombie);
  });
}

// The scope counts to each side, and half the zombie's width is added so that its near edge is
// what matters. At scope 2 a zombie 80 wide is caught up to 2 * 132 + 40 = 304 away.
ActorList BattleLogic::GetAllZombieInScope(const BattleActor& src, int scope) const {
  const float reach = Lane::kCellWidth * static_cast<float>(scope);
  return Select<ActorList>(_zombies, [&](const ItemZombie& zombie) {
    return !zombie.IsDead && std::abs(zombie.ownX() - src.cellX()) <= zombie.GetWidth() / 2 + reach;
  });
}

// Type 1 gives back the attacker as it was passed, without asking whether it lives. Types 2 and 3
// double as the scope, so they reach 264 or 396 from the cell of `boomActor`, plus half a zombie.
std::optional<ActorList> BattleLogic::GetBoomTarget(const BattleActor& boomActor,
                                                    Ref<BattleActor> attackActor, int type) const {
  if (type == 1) return ActorList{attackActor};
  if (type == 2 || type == 3) return GetAllZombieInScope(boomActor, type);
  return std::nullopt;
}

// Here the scope is the length of the whole stretch, half of it to each side. At scope 3, with
// cells of 132 and a zombie 80 wide, the limit is (396 + 80) / 2 = 238, and a zombie at exactly
// 238 is left out. GetAllZombieInScope would reach 436.
ZombieList BattleLogic::GetZombieInScopeOfTarget(const BattleActor& actor, int scope, float gridWidth) const {
  const float stretch = gridWidth * static_cast<float>(scope);
  return Select(_zombies, [&](const ItemZombie& zombie) {
    return !zombie.IsDead && std::abs(zombie.ownX() - actor.ownX()) < (stretch + zombie.GetWidth()) / 2;
  });
}

int BattleLogic::GetDeadCount() const {
  return static_cast<int>(
      std::ranges::count_if(_actors, [](const Ref<BattleActor>& unit) { return unit->IsDead; }));
}

int BattleLogic::GetDeadCount(const BattleActor& actor, bool enemy) const {
  // True means that plants are counted. A plant asking for enemies gives true != true, so zombies
  // are counted; a zombie asking for enemies gives false != true, so plants are.
  const bool plants = actor.IsPlant() != enemy;
  return static_cast<int>(std::ranges::count_if(
      _actors, [&](const Ref<BattleActor>& unit) { return unit->IsDead && unit->IsPlant() == plants; }));
}

// Needs at least one plant on the board, since CellAt finds the cells through one. Going down from
// the last index makes the first match the rightmost. A cell 132 wide and a target 80 wide overlap
// when their middles are less than 106 apart.
int BattleLogic::GetCornBornIndex(const BattleActor& target, int /*scope*/) const {
  for (int index = Lane::kCells - 1; index >= 0; --index) {
    if (_plants->contains(index)) continue;
    const Ref<GameObject> cell = CellAt(index);
    if (std::abs(cell->localPosition().x - target.ownX()) < (cell->size().x + target.GetWidth()) / 2)
      return index;
  }
  return -1;
}

// A plant's parent is its cell and the cell's parent is the list, so whichever plant comes first
// leads to it. Without the check, an empty map would have no first entry to read.
Ref<GameObject> BattleLogic::CellAt(int index) const {
  if (_plants->empty()) Fail("there is no plant to find the cells by");
  const Ref<GameObject> firstCell = _plants->begin()->second->object().parent();
  return firstCell->parent()->GetComponent<UIGoList>()->At(index);
}

}  // namespace HotFix::battle
