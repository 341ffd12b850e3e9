// Volumes and display preferences under one key of the store. The switches that the settings screen shows are
// AudioMgr's, not these.
#pragma once

#include "game/core/data/record.h"

namespace HotFix::helper::strut {

class PlayerSetting : public Record {
 public:
  // A new record when none is stored or the stored one cannot be read.
  static PlayerSetting Load();
  static void Save(const PlayerSetting& setting);

  int GetSoundVolume(int type) const;
  void SetSoundVolume(int type, int volume) { VolumeSetting[type] = volume; }

  bool lowQuality() const { return LowQuality; }
  // Also caps the frame rate, or lifts the cap.
  void SetLowQuality(bool low);

  CountMap VolumeSetting;  // By sound type.
  bool SkipCallAnimation = false;

 private:
  bool LowQuality = false;

  RECORD(PlayerSetting, VolumeSetting, LowQuality, SkipCallAnimation);
};

}  // namespace HotFix::helper::strut
