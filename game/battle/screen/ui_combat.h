// The battle screen. In the preparation the player spends sun on plants for the eight cells; in the fight
// BattleLogic takes the board over, and the screen keeps the hero, the tornado, the wave bar and the gold.
#pragma once

#include <map>
#include <vector>

#include "client/windows/ui_panel_base.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/timer.h"
#include "game/battle/battle_logic.h"
#include "game/core/config/level_rows.h"
#include "game/core/constants/enums.h"
#include "game/core/data/item_pair.h"
#include "game/core/screens.h"
#include "game/widgets/lists/ui_dynamic_go_list.h"
#include "game/widgets/lists/ui_go_list.h"
#include "game/widgets/rows/item_plant_choose.h"

namespace Assets::Interface {

class UICombat : public UIPanelBase {
 public:
  // Selects the card of that plant and describes it.
  void OnPlantChooseClick(const HeroCfg& conf);
  // For the tutorial, which has paid for the plant that is being dragged from the card `go`. To add it, it
  // has also put it into the cell.
  void DoAddPlant2Box(Ref<GameObject> go, int dropIndex);
  void DoMergePlant2Box(Ref<GameObject> go, int dropIndex);

  Ref<util::UIGoList> GetListPlantBox() const { return m_gListPlantBox; }
  void CheckLeftRightTipStatus();

 protected:
  void OnStart() override;
  void OnShow() override;
  void OnClose() override;
  void OnRemove() override {}
  void ScriptGenerator() override;

 private:
  // ui_combat.cpp: what both phases share.
  void BindBoard();
  void BindControls();
  bool fighting() const { return _stateMachine.state() == BattleStatus::Battle; }
  void CheckGuide();
  Action PauseFight();
  void OnClickPlantDrawBtn();
  void OnClickBackBtn();
  void Clear();

  // preparation.cpp: the preview, the cards, the sun and the tips.
  void Prepare_Enter();
  void LoadZombiePreview();
  void LoadChoosePlants();
  void InitPlantChooseItem(Ref<GameObject> go, const HeroCfg& conf, int index);
  std::vector<Ref<ItemPlantChoose>> Cards() const;
  void LoadTopCondition();
  void CheckIfHaveSuperPlant();
  void UpdateSumNum();
  void OnBattleSunChange() { UpdateSumNum(); }
  void OnClickAddSunBtn();
  void OnClickStartBtn() { _stateMachine.ChangeState(BattleStatus::Battle); }
  void OnSelectItemPlantClick(Ref<ItemPlant> plant);
  void UpdateSelectTipsPlantChoose(const HeroCfg& conf);
  void UpdateAllComposeInfoByPlant(Ref<ItemPlant> plant);
  void OnPlantChooseScrollChange() { CheckLeftRightTipStatus(); }
  void CheckOneSideTipStatus(bool left);

  // planting.cpp: placing, moving and merging.
  void OnDragCardBegin(Ref<ItemPlantChoose> card);
  void OnDragCardEnd(Ref<ItemPlantChoose> card, Vec2 position);
  void OnAddSuperPlant();
  void AddPlant(Ref<ItemPlant> plant, int cell);
  void MoveToCell(Ref<GameObject> plant, int cell);
  int MergeResult(Ref<ItemPlant> dropped, int cell) const;
  void MergeInCell(int cell, int targetId);
  void AddDragEventOfPlant(Ref<GameObject> go);
  void OnDragPlantBegin(Ref<ItemPlant> plant);
  void OnDragPlant() {}  // Its drag handler moves it.
  void OnDragPlantEnd(Ref<ItemPlant> plant, Vec2 position);
  void DropPlant(Ref<ItemPlant> plant, int own, int cell);
  void SwitchPlantBoxPosition(int first, int second);
  int GetPlantIndex(Ref<ItemPlant> plant) const;

  // fight.cpp: the start, the hero, the tornado and the wave bar.
  void Battle_Enter();
  Task<> ShowDaifu();
  void OnClickClickLayerBtn();
  void OnClickWindBtn();
  void OnTornadoUse();
  Task<> ReleaseTornado();
  void OnUpdateZombieProcess(float process);

  // gold_tokens.cpp: what zombies drop.
  void OnMonsterDead(Ref<BattleActor> monster);
  void ThrowToken(Ref<GameObject> token, Ref<GameObject> monster, ItemPair drop);
  void CollectToken(Ref<GameObject> token, ItemPair drop);
  void OnBattleWinOrLose();
  void ClearTokens();
  void UpdateGoldNum();

  Ref<Button> m_btnClickLayer;
  Ref<GameObject> m_goCombat;
  Ref<util::UIGoList> m_gListPlantBox;
  Ref<GameObject> m_goBulletLayer;
  Ref<GameObject> m_goZombieProcess;
  Ref<Image> m_imgZombieProcess;
  Ref<GameObject> m_goFlag;
  Ref<GameObject> m_goZombieHead;
  Ref<util::UIDynamicGoList> m_gdListPlantChoose;
  Ref<GameObject> m_goTipLeft;
  Ref<GameObject> m_goTipRight;
  Ref<GameObject> m_goCellLock;
  Ref<Button> m_btnWind;
  Ref<GameObject> m_goRecycle;
  Ref<GameObject> m_goPlantTip;
  Ref<Text> m_textName;
  Ref<Text> m_textSill;
  Ref<GameObject> m_goGoldLayer;
  Ref<GameObject> m_goDaifu;
  Ref<GameObject> m_goSum;
  Ref<GameObject> m_goSunIcon;
  Ref<Text> m_textSum;
  Ref<Button> m_btnAddSun;
  Ref<util::UIDynamicGoList> m_gdList;
  Ref<Button> m_btnStart;
  Ref<GameObject> m_goTip;
  Ref<util::UIGoList> m_gListCondition;
  Ref<Button> m_btnPlantDraw;
  Ref<Button> m_btnBack;
  Ref<GameObject> m_goMoney;
  Ref<GameObject> m_goGold;
  Ref<Text> m_textGoldNum;

  const LevelCfg* _conf = nullptr;
  // By cell. BattleLogic works on this very map.
  PlantMap _plantMap;
  BattleModel* _model = nullptr;
  Ref<GameObject> _plantPrefab;
  Ref<GameObject> _goldPrefab;
  StateMachine<BattleStatus> _stateMachine;
  Ref<BattleLogic> _logic;  // From the first fight on.
  Ref<ItemDaifu> _itemDaifu;
  // The tokens not yet paid, each with what it pays, boosted, if it still lies there at the end.
  std::map<Ref<GameObject>, ItemPair> _goldRewardInfo;
  std::vector<Timer> _timerS;
};

}  // namespace Assets::Interface
