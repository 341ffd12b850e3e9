// A sound of the package, and the component that plays one.
#pragma once

#include "engine/device/audio.h"
#include "engine/scene/component.h"

class AudioClip : public Resource, public AudioBuffer {
 public:
  static constexpr std::string_view kKind = "clip";

  using AudioBuffer::AudioBuffer;
};

class AudioSource : public Component {
 public:
  AssetPtr<AudioClip> clip;
  // Counts from the next Play.
  bool loop = false;

  // From the start. With no clip it is silent.
  void Play() { _voice.Play(clip, loop); }
  void Stop() { _voice.Stop(); }
  bool playing() const { return _voice.playing(); }
  // How often it has begun to play.
  int starts() const { return _voice.starts(); }
  float volume() const { return _voice.volume(); }
  void SetVolume(float volume) { _voice.SetVolume(volume); }

  void DeclareFields(FieldList& fields) override {
    Component::DeclareFields(fields);
    fields.Add("clip", clip);
    fields.Add("loop", loop);
  }

 protected:
  void Disabled() override { Stop(); }

 private:
  Voice _voice;
};
