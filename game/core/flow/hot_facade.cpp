/*
 * Starts the game logic in a fixed order, from the tables and states through the window hooks and
 * managers to the login state.
 */
#include "game/core/flow/hot_facade.h"

#include "client/startup/client_proxy.h"
#include "client/windows/ui_manager.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/flow/game_state_manager.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/red_dots/hot_mgr.h"
#include "game/core/windows/panel_config.h"

namespace HotFix {

void HotFacade::Enter() {
  GameDataMgr::Instance().Init();
  GameStateManager::Instance().Init();
  RegisterAllDelegate();
  InitAllMgr();
  Init();
  // Comes last because entering the login state opens a window at once, and the hooks for sounds
  // and layers are filled by then.
  GameStateManager::Instance().SetActiveState(GameStateType::ELogin);
}

void HotFacade::RegisterAllDelegate() {
  UIManager::Instance().SoundPlayDelegate = [](int id, int speed) { SoundHelper::Play(id, speed); };
  // This adds to a list, so a second call would register the same function twice.
  ClientProxy::panelLayerDelegate().emplace_back(PanelConfig::GetLayer);
}

void HotFacade::InitAllMgr() { HotMgr::Instance().Init(); }

void HotFacade::Init() {
  const Ref<GameObject> object = GameObject::Create("HotFacade");
  object->KeepAcrossScenes();
  object->AddComponent<HotFacade>();
}

void HotFacade::PlaySound(int id) { SoundHelper::Play(id); }

}  // namespace HotFix
