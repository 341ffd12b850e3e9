/*
 * Moves the tornado right at a steady speed and pulls along the zombies that it touches. Each
 * frame it moves first, then gathers newly met zombies, then puts all the gathered ones at its own
 * position. At the right edge it clears their IsInTornado flag before it destroys itself.
 */
#include "game/battle/units/item_tornado.h"

#include <cmath>

#include "game/battle/battle_logic.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/data/lookup.h"
#include "game/core/game_event_id.h"

namespace {

constexpr float kCrossingSeconds = 5;

}  // namespace

void ItemTornado::Enabled() {
  // A parent 1000 wide gives 200 a second, so the object must already be in its layer.
  Speed = object().parent()->size().x / kCrossingSeconds;
  GameEvent::AddEventListener(GameEventId::BattleEnd, {this, &ItemTornado::OnBattleEnd});
}

void ItemTornado::Disabled() {
  GameEvent::RemoveEventListener(GameEventId::BattleEnd, {this, &ItemTornado::OnBattleEnd});
}

void ItemTornado::Update(float deltaTime) {
  // Its template may arrive after the battle's end.
  if (Logic->End) {
    OnBattleEnd();
    return;
  }
  const Vec2 position = object().localPosition() + Vec2(deltaTime * Speed, 0);
  object().SetLocalPosition(position);
  CheckPassZombie();
  const bool through = position.x >= Lane::kRightEdge;
  for (const Ref<ItemZombie>& zombie : PassZombieList) {
    zombie->object().SetLocalPosition(position);
    zombie->IsInTornado = !through;
  }
  if (through) Destroy(gameObject());
}

void ItemTornado::CheckPassZombie() {
  for (const Ref<ItemZombie>& zombie : Logic->GetAllZombies()) {
    // A zombie 120 wide is caught within 60 of its own position. The list check keeps it from
    // being added again each frame.
    const bool reached = std::abs(zombie->ownX() - object().localPosition().x) < zombie->GetWidth() / 2;
    if (reached && !Contains(PassZombieList, zombie)) PassZombieList.push_back(zombie);
  }
}
