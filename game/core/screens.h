// Every screen class, declared only: that is enough for UIManager::ShowWindow<T> and TypeHandle::Of<T>, so no
// floor includes a screen to open it. Beside each stand the arguments that lower floors pass.
#pragma once

#include "engine/scene/type_handle.h"
#include "game/core/namespaces.h"

namespace Assets::Interface {

class bg;
class UIAgainAward;
class UIAward;  // ItemPair [, int draw id, bool turned into fragments [, Action on close]]
class UIBox;
class UICombat;
class UIEquip;
class UIEquipSyn;
class UIEquipSyncSucc;
class UIEquipTips;
class UIGameOver;     // bool won
class UIGetResource;  // GetResType [, Action on close]
class UIGuide;        // int step [, Action on close]
class UIHome;
class UIInbornUp;
class UINewInboren;
class UIPlantDrawings;  // Action on close
class UIPlantLevelUP;
class UIPlantLottery;
class UISetting;
class UISidebar;
class UISign;
class UISummerFestival;
class UISuperPlant;  // int level id
class UITedail;      // int plant id, int plant level
class UITool;
class UITop;
class UIUpgrade;
class UIZombieTip;  // int monster id, Action on close

// The one row class that has a red dot.
namespace item {
class ItemShowPlant;
}

}  // namespace Assets::Interface
