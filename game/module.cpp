/*
 * Registers everything the game offers under one code module: the entry methods, the screens and
 * the components. RegisterGameModule is the way in and runs the three steps. None of them starts
 * the game; that happens when the registered "Enter" method is called. Lower floors only see the
 * screens as declarations, and the includes here bring in the game's own classes to be registered.
 */
#include "game/module.h"

#include "client/components.h"
#include "client/startup/client_proxy.h"
#include "game/battle/screen/item_zombie_preview.h"
#include "game/battle/screen/ui_combat.h"
#include "game/battle/units/item_plant.h"
#include "game/battle/units/item_zombie.h"
#include "game/core/flow/hot_facade.h"
#include "game/screens/battle/ui_game_over.h"
#include "game/screens/battle/ui_get_resource.h"
#include "game/screens/battle/ui_super_plant.h"
#include "game/screens/battle/ui_zombie_tip.h"
#include "game/screens/draws/ui_award.h"
#include "game/screens/draws/ui_plant_lottery.h"
#include "game/screens/gear/ui_equip.h"
#include "game/screens/gear/ui_equip_syn.h"
#include "game/screens/gear/ui_equip_sync_succ.h"
#include "game/screens/gear/ui_equip_tips.h"
#include "game/screens/gear/ui_new_inboren.h"
#include "game/screens/home/blank_screens.h"
#include "game/screens/home/ui_home.h"
#include "game/screens/home/ui_setting.h"
#include "game/screens/home/ui_sign.h"
#include "game/screens/home/ui_summer_festival.h"
#include "game/screens/home/ui_tool.h"
#include "game/screens/home/ui_top.h"
#include "game/screens/plants/ui_plant_drawings.h"
#include "game/screens/plants/ui_plant_level_up.h"
#include "game/screens/plants/ui_tedail.h"
#include "game/screens/plants/ui_upgrade.h"
#include "game/screens/tutorial/ui_guide.h"
#include "game/widgets/controls/panel_transition.h"
#include "game/widgets/controls/pointer_long_press.h"
#include "game/widgets/controls/scale_big_and_small.h"
#include "game/widgets/controls/syc_num.h"
#include "game/widgets/lists/loop_list.h"
#include "game/widgets/lists/ui_dynamic_go_list.h"
#include "game/widgets/lists/ui_go_list.h"
#include "game/widgets/rows/item_bag_equip.h"
#include "game/widgets/rows/item_equip_tip.h"
#include "game/widgets/rows/item_hero_sync.h"
#include "game/widgets/rows/item_inboren.h"
#include "game/widgets/rows/item_level_item.h"
#include "game/widgets/rows/item_level_map.h"
#include "game/widgets/rows/item_plant_choose.h"
#include "game/widgets/rows/item_res_num.h"
#include "game/widgets/rows/item_reward.h"
#include "game/widgets/rows/item_show_plant.h"
#include "game/widgets/rows/item_summer_item.h"
#include "game/widgets/ui_item_drag.h"

namespace {

void RegisterEntry(CodeModule& module) {
  // Both methods are found by text. The facade's name is a constant of ClientProxy, but "Enter"
  // and "PlaySound" are spelled out here, so a caller must use exactly these words. Renaming the
  // function in HotFacade does not change them.
  module.AddMethod(ClientProxy::kFacadeName, "Enter", [](const Arguments&) { HotFacade::Enter(); });
  module.AddMethod(ClientProxy::kFacadeName, "PlaySound",
                   [](const Arguments& arguments) { HotFacade::PlaySound(arguments.Get<int>(0)); });
}

// Together these lists name each screen class that game/core/screens.h declares. A screen added
// there needs a place here too, as its declaration alone registers nothing.
void RegisterScreens(CodeModule& module) {
  module.AddScreens<UIHome, UISetting, UISign, UISummerFestival, UITool, UITop>();
  module.AddScreens<UICombat, UIGameOver, UIGetResource, UISuperPlant, UIZombieTip>();
  module.AddScreens<UIEquip, UIEquipSyn, UIEquipSyncSucc, UIEquipTips, UINewInboren>();
  module.AddScreens<UIGuide>();
  module.AddScreens<UIAward, UIPlantDrawings, UIPlantLevelUP, UIPlantLottery, UITedail, UIUpgrade>();
  module.AddScreens<bg, UIAgainAward, UIBox, UIInbornUp, UISidebar>();
}

// Components go into ComponentRegistry, which is shared, and not into the module; that is why this
// step takes no argument. The client's own components are registered by the first call, and the
// game's units, lists, rows and controls by the rest. ItemShowPlant belongs here although
// screens.h declares it, because it is a row and not a screen.
void RegisterComponents() {
  RegisterClientComponents();
  ComponentRegistry::RegisterAll<ItemPlant, ItemZombie>();
  ComponentRegistry::RegisterAll<LoopList, UIDynamicGoList, UIGoList, UIItemDrag>();
  ComponentRegistry::RegisterAll<ItemBagEquip, ItemEquipTip, ItemInboren>();
  ComponentRegistry::RegisterAll<ItemLevelItem, ItemLevelMap, ItemSummerItem>();
  ComponentRegistry::RegisterAll<ItemPlantChoose, ItemReward, ItemZombiePreview>();
  ComponentRegistry::RegisterAll<ItemHeroSync, ItemResNum, ItemShowPlant>();
  ComponentRegistry::RegisterAll<PanelTransition, PointerLongPress, ScaleBigAndSmall, SycNum>();
}

}  // namespace

void RegisterGameModule() {
  // Kept as a reference, so that the methods and screens are added to the module that Load returns
  // and not to a copy.
  CodeModule& module = CodeModule::Load(ClientProxy::kModuleName);
  RegisterEntry(module);
  RegisterScreens(module);
  RegisterComponents();
}
