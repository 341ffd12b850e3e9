/*
 * Passes each request on as a game event, so callers need no reference to the overlay.
 */
#include "game/core/rules/tips.h"

#include "game/core/game_event_id.h"

namespace HotFix::helper::GameHelper {

void ShowTipMessage(const std::string& message) { GameEvent::Send(GameEventId::ShowTip, message); }

void ShowMask(bool show) { GameEvent::Send(GameEventId::ShowMask, show); }

}  // namespace HotFix::helper::GameHelper
