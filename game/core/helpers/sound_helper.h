// Plays the sounds of the SoundCfg table, each as music or as an effect.
#pragma once

#include <string_view>

#include "game/core/constants/enums.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::SoundHelper {

// `speed` has no effect. An id without a row is a warning.
void Play(int id, int speed = 1);
inline void Play(SceneSoundType type) { Play(static_cast<int>(type)); }
inline void Play(CommonSoundType type) { Play(static_cast<int>(type)); }
// Plays the CommonSoundType that a skill's sound column names, if it is set.
void PlayNamed(std::string_view column);

// Sounds play to their end.
inline void Stop(int /*id*/) {}
inline void Stop(CommonSoundType /*type*/) {}

}  // namespace HotFix::helper::SoundHelper
