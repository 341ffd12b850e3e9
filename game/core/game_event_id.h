// The game's events. Above each stand its arguments: a handler hears a send only when it takes exactly those
// types. An event follows the change of the models that it reports.
#pragma once

#include "client/events/game_event.h"

namespace GameEventId {

// No arguments.
extern const int BattleEnd;
extern const int BattlePause;
extern const int BattleContinue;
extern const int AllConfigLoadOk;
extern const int BattleExit;
extern const int EquipAttack;
extern const int BattleClick;
extern const int BattleWinOrLose;
extern const int AddSuperPlant;
extern const int PlantUpSuccess;
extern const int BattleSunChange;
extern const int TornadoUse;
extern const int SignOk;

// Ref<BattleActor> unit: any unit that has died.
extern const int ItemPlantDie;
// float progress: of the waves, from 0 to 1.
extern const int UpdateZombieProcess;
// std::string text.
extern const int ShowTip;
// bool show.
extern const int ShowMask;
// Ref<BattleActor> zombie.
extern const int MonsterDead;
// int levelId, std::vector<int> stars: the level's flags as now stored.
extern const int DungeonStarChange;
// None. A win has been recorded and the frontier may have moved; the stars follow with DungeonStarChange.
extern const int CurrentLevelChange;
// int slot, from 0.
extern const int EquipWear;
// int slot, from 0.
extern const int EquipUnWear;
// int equipId: the piece that was made.
extern const int EquipCompose;
// int id, of a NewInbornCfg.
extern const int InBornActive;
// int id, of an InbornMultipleCfg.
extern const int LevelAttrActive;
// int itemId, int64_t change.
extern const int MoneyChange;
// ItemPair reward. It is paid for but not in the bag: the listener adds it before it returns, so that
// the price is never saved without it.
extern const int DrawSuccess;
// int id, of a BattlePassCfg.
extern const int PassLevelRewardGain;
// int id, of a BattlePassCfg.
extern const int PassLevelAgainGain;
// Ref<GameObject> dot, TypeHandle owner, std::pair<int, int> (HotType, parameter).
extern const int HotPointRegister;
// Ref<GameObject> dot.
extern const int HotPointUnRegister;

}  // namespace GameEventId
