/*
 * Draws a level's node and keeps it in step with progress. Refresh stores the row, starts loading
 * the figure and fills in stars and number meanwhile; once loaded, the figure is placed and then
 * given its look by OnCurrentLevelChange. The listeners last from ScriptGenerator to Destroyed,
 * and their handlers do nothing until a row is set.
 */
#include "game/widgets/rows/item_level_item.h"

#include <algorithm>

#include "game/core/game_event_id.h"
#include "game/core/models/dungeon_model.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/levels.h"

namespace Assets::Interface::item {
namespace {

constexpr Color kLockedTint{0.5F, 0.5F, 0.5F, 1};
constexpr float kLeastZombieHeight = 125;

}  // namespace

void ItemLevelItem::ScriptGenerator() {
  Bind(m_goSelect, "zw_zjm_gk/m_goSelect");
  Bind(m_skeletonZombie, "zw_zjm_gk/m_skeletonZombie");
  Bind(m_gListStar, "zw_zjm_gk/m_gListStar");
  Bind(m_textLevel, "zw_zjm_gk/m_textLevel");
  GameEvent::AddEventListener(GameEventId::DungeonStarChange, {this, &ItemLevelItem::OnDungeonStarChange});
  GameEvent::AddEventListener(GameEventId::CurrentLevelChange, {this, &ItemLevelItem::OnCurrentLevelChange});
}

void ItemLevelItem::Destroyed() {
  GameEvent::RemoveEventListener(GameEventId::DungeonStarChange, {this, &ItemLevelItem::OnDungeonStarChange});
  GameEvent::RemoveEventListener(GameEventId::CurrentLevelChange,
                                 {this, &ItemLevelItem::OnCurrentLevelChange});
  ItemBase::Destroyed();
}

void ItemLevelItem::Refresh(const LevelCfg& conf) {
  _conf = &conf;
  LoadZombie();
  UpdateStarInfo();
  SceneUtil::SetText(m_textLevel, Format("{0}-{1}", conf.ChapterId, conf.Level));
}

Task<> ItemLevelItem::LoadZombie() {
  const std::string figure = _conf->MonsterIcon + "_SkeletonData";
  m_skeletonZombie->SetData(co_await _assetLoader->LoadAssetAsync<SkeletonData>(figure));
  if (m_skeletonZombie->skinCount() > 1) m_skeletonZombie->SetSkin("skin_1");
  PlaceZombie();
  // A progress event during the load could set the tint but start no animation, as there was no
  // figure yet. This call catches up.
  OnCurrentLevelChange();
  m_skeletonZombie->object().SetActive(true);
}

// Figures differ in height, and some reach below their origin: each rests on the caption, under the pointer.
void ItemLevelItem::PlaceZombie() {
  // Must come before the size is read, since the scale below is worked out from it.
  m_skeletonZombie->FitToBounds();
  GameObject& zombie = m_skeletonZombie->object();
  const float height = zombie.size().y;
  // A figure 100 high is scaled to at least 125 / 100 = 1.25. One 250 high needs only 0.5 and
  // keeps its own scale if that is larger. A height of 0 is skipped, as it cannot be divided by.
  if (height > 0) zombie.SetLocalScale(std::max(zombie.localScale().y, kLeastZombieHeight / height));
  const Rect bounds = zombie.localTransform().Bounds(zombie.rect());
  const Vec2 ground = zombie.localPosition();
  // With the ground at 10 and the lowest point at -20, the figure rises by 30 to 40, which brings
  // that point to 10. The pointer then goes one figure height above the ground.
  zombie.SetLocalPosition({ground.x, ground.y + (ground.y - bounds.min.y)});
  m_goSelect->Child("pointer")->SetLocalPosition({0, ground.y + bounds.size().y});
}

void ItemLevelItem::UpdateStarInfo() {
  // A level with no entry leaves its stars untouched.
  if (const IntList* stars = FindIn(ModelOf<DungeonModel>().StarMap, _conf->id))
    OnDungeonStarChange(_conf->id, *stars);
}

void ItemLevelItem::OnDungeonStarChange(int id, const std::vector<int>& stars) {
  if (!_conf || id != _conf->id) return;
  // The list is matched by position: {1, 0, 1} lights the first and third stars.
  m_gListStar->RefreshObjs([stars](Ref<GameObject> star, int i) { star->SetActive(ValueAt(stars, i) == 1); });
}

// Only the current level's zombie stirs; those still out of reach stand in shadow.
void ItemLevelItem::OnCurrentLevelChange() {
  if (!_conf) return;
  const int frontier = GameHelper::GetCurrentDungeonId();
  m_goSelect->SetActive(_conf->id == frontier);
  m_skeletonZombie->color = _conf->id > frontier ? kLockedTint : kWhite;
  // Pointer and tint above need no figure, but the animation calls below do.
  if (!m_skeletonZombie->data()) return;
  if (_conf->id == frontier) m_skeletonZombie->Play("idle", true);
  if (_conf->id < frontier) m_skeletonZombie->PlayEmpty();
}

}  // namespace Assets::Interface::item
