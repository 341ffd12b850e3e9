// Plays one looping music track and any number of effects, by clip name, and obeys the two sound switches.
#pragma once

#include <map>
#include <set>
#include <string>

#include "client/singletons/component_singleton.h"

class AudioClip;
class AudioSource;

class AudioMgr : public ComponentSingleton<AudioMgr> {
 public:
  // The switches' keys in the preferences: 1 is on. Whoever flips a switch writes its key.
  static constexpr std::string_view kMusicKey = "voice";
  static constexpr std::string_view kSoundKey = "sound";

  bool EnableBackAudio() const { return MEnableBackAudio; }
  void SetEnableBackAudio(bool enable);
  bool EnableSoundAudio() const { return _enableSoundAudio; }
  void SetEnableSoundAudio(bool enable) { _enableSoundAudio = enable; }

  // While music is off the track is only remembered.
  Task<> PlayBackAudio(std::string audioName, float volume);
  // An effect that is still playing starts over. `speed` has no effect.
  Task<> PlayAudio(std::string audioName, float volume, int speed);

  // Null at once for an empty name, or one that is already being loaded.
  Task<AssetPtr<AudioClip>> LoadAudioSource(std::string audioName);
  void OnAudioLoadSuccess(const std::string& audioName, const AssetPtr<AudioClip>& clip, float volume);

  // These stop and restart the music; the switch stays as it is.
  void DisableAudio();
  void EnableAudio();
  void UpdateBackgroundVolume(float volume);
  void StopAudio(const std::string& audioName);
  void Clear();

 protected:
  void Started() override;

 private:
  Ref<AudioSource> FindSource(const std::string& audioName) const;
  Ref<AudioSource> CreateSource(const std::string& audioName);
  void StartMusic(Ref<AudioSource> source, float volume);

  std::map<std::string, Ref<AudioSource>> mAudioList;
  Ref<AudioSource> mBackAudioSource;
  std::string mBackAudioName;
  std::set<std::string> mLoadingAudio;
  bool MEnableBackAudio = false;
  bool _enableSoundAudio = false;
};
