/*
 * Opens the home and top windows on entry and starts the main music after a short delay, without
 * holding up the switch of states.
 */
#include "game/core/flow/main_state.h"

#include "client/windows/ui_manager.h"
#include "engine/scene/timer.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/screens.h"

namespace {

constexpr double kMusicDelay = 0.2;

}  // namespace

void MainState::EnterState(GameState* /*preState*/) {
  UIManager::Instance().ShowWindow<UIHome>(true);
  UIManager::Instance().ShowWindow<UITop>(true);
  Timer::After(Owner::WholeRun(), kMusicDelay, [] { SoundHelper::Play(SceneSoundType::BgmMain); });
}
