// The game's way to the engine's log.
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace DebugUtil {

// Debug messages are dropped.
inline void Log(std::string_view /*message*/, Ref<GameObject> /*context*/ = {}) {}
// A context is named after the message.
void LogWarning(std::string_view message, Ref<GameObject> context = {});
void LogError(std::string_view message, Ref<GameObject> context = {});

}  // namespace DebugUtil
