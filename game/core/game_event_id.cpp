/*
 * Gives each event its number by hashing a text, so that senders and listeners share one constant.
 * Unless the hash is computed at compile time, the numbers are set during static initialisation,
 * and static initialisers in other source files must not rely on them.
 */
#include "game/core/game_event_id.h"

namespace GameEventId {

using StringId::StringToHash;

const int ItemPlantDie = StringToHash("ItemPlantDie");
const int BattleEnd = StringToHash("BattleEnd");
const int UpdateZombieProcess = StringToHash("UpdateZombieProcess");
const int BattlePause = StringToHash("BattlePause");
const int BattleContinue = StringToHash("BattleContinue");
const int ShowTip = StringToHash("ShowTip");
const int AllConfigLoadOk = StringToHash("AllConfigLoadOk");
const int ShowMask = StringToHash("ShowMask");
const int BattleExit = StringToHash("BattleExit");
const int EquipAttack = StringToHash("EquipAttack");
const int BattleClick = StringToHash("BattleClick");
const int BattleWinOrLose = StringToHash("BattleWinOrLose");
const int AddSuperPlant = StringToHash("AddSuperPlant");
const int MonsterDead = StringToHash("MonsterDead");
const int DungeonStarChange = StringToHash("DungeonStarChange");
const int CurrentLevelChange = StringToHash("CurrentLevelChange");
const int EquipWear = StringToHash("EquipWear");
const int EquipUnWear = StringToHash("EquipUnWear");
const int EquipCompose = StringToHash("EquipCompose");
const int PlantUpSuccess = StringToHash("PlantUpSuccess");
const int InBornActive = StringToHash("InBornActive");
const int LevelAttrActive = StringToHash("LevelAttrActive");
// PropsCtrl sends this for each reduction of gold or diamonds, but for an addition only when `fly`
// is set.
const int MoneyChange = StringToHash("MoneyChange");
const int BattleSunChange = StringToHash("BattleSunChange");
const int TornadoUse = StringToHash("TornadoUse");
const int DrawSuccess = StringToHash("DrawSuccess");
const int PassLevelRewardGain = StringToHash("PassLevelRewardGain");
const int PassLevelAgainGain = StringToHash("PassLevelAgainGain");
// Sent for each counted video of an extra reward too, so it does not prove that something was
// granted.
const int SignOk = StringToHash("SignOk");
// The text is hashed, not the constant's name, and here the two differ by a prefix.
const int HotPointRegister = StringToHash("HotMgr.HotPointRegister");
const int HotPointUnRegister = StringToHash("HotMgr.HotPointUnRegister");

}  // namespace GameEventId
