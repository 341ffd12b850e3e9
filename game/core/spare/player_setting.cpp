/*
 * Loads, saves and applies the player's stored preferences.
 */
#include "game/core/spare/player_setting.h"

#include "engine/device/application.h"
#include "game/core/data/lookup.h"
#include "game/core/models/local_data_helper.h"

namespace HotFix::helper::strut {
namespace {

constexpr std::string_view kKey = "player_setting";
constexpr int kFullVolume = 100;
constexpr int kCappedFrameRate = 60;
constexpr int kUncappedFrameRate = 10000;

}  // namespace

PlayerSetting PlayerSetting::Load() try {
  PlayerSetting setting;
  // Reading only fills the field. Going through the setter also applies the frame rate, which
  // Application holds.
  if (LocalDataHelper::ReadData(kKey, setting)) setting.SetLowQuality(setting.LowQuality);
  return setting;
} catch (const std::exception&) {
  // The half-read record is out of scope here, so the caller gets plain defaults.
  return {};
}

void PlayerSetting::Save(const PlayerSetting& setting) { LocalDataHelper::PutData(kKey, setting); }

int PlayerSetting::GetSoundVolume(int type) const {
  const int* volume = FindIn(VolumeSetting, type);
  // A sound type that was never set plays at 100.
  return volume ? *volume : kFullVolume;
}

void PlayerSetting::SetLowQuality(bool low) {
  LowQuality = low;
  Application::SetTargetFrameRate(low ? kCappedFrameRate : kUncappedFrameRate);
}

}  // namespace HotFix::helper::strut
