/*
 * Takes the combat screen through the fight itself. Battle_Enter locks the planted board, hands it
 * to a BattleLogic and starts it; the hero and the tornado load asynchronously and join later with
 * the same _logic. A tap on the field or a tornado counts only while fighting() holds, and
 * progress comes back as a fraction that drives the bar.
 */
#include "game/battle/screen/ui_combat.h"
#include "game/battle/units/item_daifu.h"
#include "game/battle/units/item_plant.h"
#include "game/battle/units/item_tornado.h"
#include "game/core/constants/game_const.h"
#include "game/core/game_event_id.h"
#include "game/core/rules/equipment.h"

namespace Assets::Interface {
namespace {

constexpr Vec2 kHeroPosition{180, -130};

void TakeRoot(ItemPlant& plant) {
  // Planting ends here: the plant can no longer be dragged or tapped, and its selection is
  // cleared.
  plant.GetComponent<DragHandler>()->SetEnabled(false);
  plant.GetComponent<Button>()->SetEnabled(false);
  plant.SelectHero({});
}

}  // namespace

void UICombat::Battle_Enter() {
  m_goMoney->SetActive(true);
  m_goSum->SetActive(false);
  m_goRecycle->SetActive(false);
  m_btnWind->object().SetActive(true);
  m_goPlantTip->SetActive(false);
  for (const auto& [cell, plant] : _plantMap) TakeRoot(*plant);

  _logic = SceneUtil::GetOrAddComponent<BattleLogic>(m_goCombat);
  // _logic has to be set by now, because ShowDaifu gives it to the hero after the prefab has
  // loaded.
  ShowDaifu();
  _logic->Init(_plantMap, *_conf, m_goBulletLayer);
  _logic->StartFight();
  PlayerAnimation("begin", TweenPlayType::Backward);
  m_goZombieProcess->SetActive(true);
  CheckGuide();
}

Task<> UICombat::ShowDaifu() {
  if (!GameHelper::IsEquipWeapon()) co_return;
  const Ref<GameObject> prefab = co_await _assetLoader->LoadAssetAsync<GameObject>("prefab_item_daifu");
  const Ref<GameObject> hero = SceneUtil::CreateGameObject(prefab, m_goDaifu);
  hero->SetLocalPosition(kHeroPosition);
  _itemDaifu = hero->AddComponent<ItemDaifu>();
  _itemDaifu->Init();
  _itemDaifu->Logic = _logic;
  PlayerAnimation(m_goDaifu, "start_fight", TweenPlayType::Restart);
}

void UICombat::OnClickClickLayerBtn() {
  if (fighting() && _logic->HaveZombieInDaifuDistance()) GameEvent::Send(GameEventId::BattleClick);
}

void UICombat::OnClickWindBtn() {
  // PauseFight runs while the arguments are built, so the fight is already paused when the window
  // opens.
  UIManager::Instance().ShowWindow<UIGetResource>(true, GetResType::Skill, PauseFight());
}

void UICombat::OnTornadoUse() {
  if (fighting()) ReleaseTornado();
}

Task<> UICombat::ReleaseTornado() {
  const Ref<GameObject> prefab = co_await _assetLoader->LoadAssetAsync<GameObject>("prefab_tornado");
  const Ref<GameObject> tornado = SceneUtil::CreateGameObject(prefab, m_goBulletLayer);
  tornado->SetLocalPosition({Lane::kLeftEdge, 0});
  tornado->AddComponent<ItemTornado>()->Logic = _logic;
}

void UICombat::OnUpdateZombieProcess(float process) {
  m_imgZombieProcess->fillAmount = process;
  // The head moves from right to left: with a width of 400 it sits at 200 for 0, at 0 for 0.5 and
  // at -200 for 1.
  m_goZombieHead->SetLocalPosition({GameConst::ZombieProcessBgWidth * (0.5F - process), 0});
}

}  // namespace Assets::Interface
