#include "game/core/helpers/sound_helper.h"

#include "client/audio/audio_mgr.h"
#include "client/util/debug_util.h"
#include "client/util/format.h"
#include "engine/base/log.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/data/fields.h"

namespace HotFix::helper::SoundHelper {

void Play(int id, int /*speed*/) {
  const auto* row = GameDataMgr::GetDataById<SoundCfg>(id);
  if (!row) return DebugUtil::LogWarning(Format("sound is not found id is {0}", id));
  const std::string clip = "sound_" + row->sound;
  if (row->loop == 1) {
    AudioMgr::Instance().PlayBackAudio(clip, 1);
  } else {
    AudioMgr::Instance().PlayAudio(clip, 1, 1);
  }
}

void PlayNamed(std::string_view column) {
  if (!IsSet(column)) return;
  if (const auto type = ParseEnum<CommonSoundType>(column)) return Play(*type);
  // A name that no sound bears is a mistake in the tables, and stops what was to follow it.
  Fail("no sound is named {}", column);
}

}  // namespace HotFix::helper::SoundHelper
