// The mixer. Until it is opened, and on a machine with no sound device, everything plays in silence.
#pragma once

#include <memory>
#include <string>

namespace Audio {

// Opens the sound device for the rest of the run. False when there is none.
bool Open();
// Holds every sound where it is, or lets them go on.
void SetPaused(bool paused);

}  // namespace Audio

// An Ogg Vorbis file in memory. Played once, it is decoded when first heard; looped, it is streamed.
class AudioBuffer {
 public:
  AudioBuffer(std::string name, std::string ogg);
  ~AudioBuffer();

  const std::string& name() const { return _name; }

 private:
  friend class Voice;
  struct Decoded;

  std::string _name;
  std::string _ogg;
  mutable std::unique_ptr<Decoded> _decoded;
};

// Plays one buffer at a time, and falls silent when destroyed. Only one voice loops at once: the latest.
class Voice {
 public:
  Voice() = default;
  ~Voice() { Stop(); }
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  // From the start, cutting off what it was playing. A null buffer only stops it.
  void Play(std::shared_ptr<const AudioBuffer> buffer, bool loop);
  void Stop();
  // From 0 to 1; it holds for later plays too.
  void SetVolume(float volume);

  float volume() const { return _volume; }
  // In silence a sound has no end, and plays until it is stopped.
  bool playing() const;
  // How often it has begun to play.
  int starts() const { return _starts; }

 private:
  void StartStream();
  void StartChannel();

  std::shared_ptr<const AudioBuffer> _buffer;
  float _volume = 1;
  int _starts = 0;
};
