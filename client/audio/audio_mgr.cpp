/*
 * Keeps a table of audio sources by clip name, each on a child object, and uses them again for
 * later plays. Music and effects share the table, so a name used for both has one source.
 * PlayBackAudio records the wanted track first, and a load that ends later is checked against that
 * record before it may start.
 */
#include "client/audio/audio_mgr.h"

#include "client/assets/asset_mgr.h"
#include "engine/assets/audio_source.h"
#include "engine/device/preferences.h"

namespace {

// A switch that was never stored is on.
bool ReadSwitch(std::string_view key) {
  // The default is written back, so the key exists from then on. A stored value other than 1 reads
  // as off.
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, 1);
  return Preferences::GetInt(key) == 1;
}

void Play(AudioSource& source, float volume) {
  source.SetVolume(volume);
  source.Play();
}

}  // namespace

void AudioMgr::Started() {
  // The member starts as false, so a stored 1 counts as a change and calls EnableAudio. If no
  // track has been asked for yet, the empty name loads nothing.
  SetEnableBackAudio(ReadSwitch(kMusicKey));
  SetEnableSoundAudio(ReadSwitch(kSoundKey));
}

void AudioMgr::SetEnableBackAudio(bool enable) {
  // The new value must be stored before EnableAudio runs, because PlayBackAudio reads it and would
  // otherwise return early.
  if (std::exchange(MEnableBackAudio, enable) == enable) return;
  enable ? EnableAudio() : DisableAudio();
}

Task<> AudioMgr::PlayBackAudio(std::string audioName, float volume) {
  mBackAudioName = audioName;
  if (!MEnableBackAudio) co_return;
  // Without the first test, no current source and an unknown name would compare equal as two
  // nulls.
  if (mBackAudioSource && mBackAudioSource == FindSource(audioName)) {
    if (!mBackAudioSource->playing()) Play(*mBackAudioSource, 1);
    co_return;
  }
  // The old track has to stop before the pointer is cleared, since DisableAudio reaches it through
  // that pointer.
  DisableAudio();
  mBackAudioSource = nullptr;
  // A source can be without a clip, as PlayAudio creates it before its load has ended.
  if (const Ref<AudioSource> source = FindSource(audioName); source && source->clip) {
    StartMusic(source, volume);
  } else if (!mLoadingAudio.contains(audioName)) {
    const AssetPtr<AudioClip> clip = co_await LoadAudioSource(audioName);
    OnAudioLoadSuccess(audioName, clip, volume);
  }
}

Task<AssetPtr<AudioClip>> AudioMgr::LoadAudioSource(std::string audioName) {
  // The insert both tests and marks the name. It stays marked until OnAudioLoadSuccess, so whoever
  // calls this must pass the result on there, or PlayBackAudio will not load that name again.
  if (audioName.empty() || !mLoadingAudio.insert(audioName).second) co_return nullptr;
  co_return co_await AssetMgr::Instance().LoadAssetAsync<AudioClip>(audioName);
}

void AudioMgr::OnAudioLoadSuccess(const std::string& audioName, const AssetPtr<AudioClip>& clip,
                                  float volume) {
  // Done for a missing clip too, so that a later request can try again.
  mLoadingAudio.erase(audioName);
  if (!clip) return;
  // An effect of the same name may have made the source meanwhile.
  Ref<AudioSource> source = FindSource(audioName);
  if (!source) source = CreateSource(audioName);
  source->clip = clip;
  // If A is asked for and then B while A still loads, A's clip is kept on its source but only B
  // starts.
  if (MEnableBackAudio && audioName == mBackAudioName) StartMusic(source, volume);
}

void AudioMgr::StartMusic(Ref<AudioSource> source, float volume) {
  mBackAudioSource = source;
  source->loop = true;
  Play(*source, volume);
}

Task<> AudioMgr::PlayAudio(std::string audioName, float volume, int /*speed*/) {
  if (audioName.empty() || !_enableSoundAudio) co_return;
  Ref<AudioSource> source = FindSource(audioName);
  if (!source) {
    source = CreateSource(audioName);
    const AssetPtr<AudioClip> clip = co_await AssetMgr::Instance().LoadAssetAsync<AudioClip>(audioName);
    // Clear may have destroyed the source during the load.
    if (!source) co_return;
    source->clip = clip;
  }
  Play(*source, volume);
}

Ref<AudioSource> AudioMgr::FindSource(const std::string& audioName) const {
  const auto entry = mAudioList.find(audioName);
  return entry == mAudioList.end() ? nullptr : entry->second;
}

Ref<AudioSource> AudioMgr::CreateSource(const std::string& audioName) {
  return mAudioList[audioName] = GameObject::Create(audioName, gameObject())->AddComponent<AudioSource>();
}

void AudioMgr::DisableAudio() {
  if (mBackAudioSource) mBackAudioSource->Stop();
}

void AudioMgr::EnableAudio() { PlayBackAudio(mBackAudioName, 1); }

void AudioMgr::UpdateBackgroundVolume(float volume) {
  if (mBackAudioSource) mBackAudioSource->SetVolume(volume);
}

void AudioMgr::StopAudio(const std::string& audioName) {
  if (const Ref<AudioSource> source = FindSource(audioName)) source->Stop();
}

void AudioMgr::Clear() {
  // The table is emptied first. The remembered name and the marks of running loads stay, so a
  // track still loading can start afterwards.
  for (const auto& [name, source] : std::exchange(mAudioList, {})) {
    source->Stop();
    Destroy(source->gameObject());
  }
  mBackAudioSource = nullptr;
}
