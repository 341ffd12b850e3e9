/*
 * Plays sounds through SDL_mixer, with one shared stream for looped sounds and a pool of channels
 * for the rest. The run's Mixer records which voice last used each. A voice checks that record
 * before it touches a channel or the stream, as another voice may have taken it over since. While
 * the mixer is closed, voices only keep their buffer and count their starts.
 */
#include "engine/device/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/base/run_local.h"
#include "engine/device/owned.h"
#include "engine/device/sdl_subsystem.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kAny = -1;
constexpr int kForever = -1;

// Knows which voice each of the mixer's channels, and its one stream, last served.
struct Mixer {
  ~Mixer() {
    // The stream has to be freed while the mixer is open. `subsystem` is a member, so it goes
    // after this body, once the device is closed.
    stream.reset();
    if (open) Mix_CloseAudio();
  }

  int ChannelOf(const Voice* voice) const {
    const auto found = std::find(channelVoices.begin(), channelVoices.end(), voice);
    return found == channelVoices.end() ? -1 : static_cast<int>(found - channelVoices.begin());
  }

  std::optional<SdlSubsystem> subsystem;
  bool open = false;
  std::array<const Voice*, kChannels> channelVoices{};
  Owned<Mix_Music, Mix_FreeMusic> stream;
  const Voice* streamVoice = nullptr;
};

// Reads the bytes in place without a copy, so they must outlive a stream that plays from them.
SDL_RWops* Reader(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Out-of-range volumes are clamped: 0.5 gives 64 of SDL_mixer's 128, and 1.5 gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME); }

void ReportUnplayable(const AudioBuffer& buffer) {
  Log::Error(fmt::format("cannot play {}: {}", buffer.name(), Mix_GetError()));
}

}  // namespace

bool Audio::Open() {
  auto& mixer = RunLocal<Mixer>();
  if (mixer.open) return true;
  if (!mixer.subsystem.emplace(SDL_INIT_AUDIO).running()) return false;
  const MutedStandardError muted;
  mixer.open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
  if (mixer.open) Mix_AllocateChannels(kChannels);
  return mixer.open;
}

void Audio::SetPaused(bool paused) {
  if (!RunLocal<Mixer>().open) return;
  if (paused) {
    Mix_Pause(kAny);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAny);
    Mix_ResumeMusic();
  }
}

struct AudioBuffer::Decoded {
  explicit Decoded(const std::string& ogg) : chunk(Mix_LoadWAV_RW(Reader(ogg), SDL_TRUE)) {}

  Owned<Mix_Chunk, Mix_FreeChunk> chunk;
};

AudioBuffer::AudioBuffer(std::string name, std::string ogg) : _name(std::move(name)), _ogg(std::move(ogg)) {}

// Defined here because Decoded is complete only in this file.
AudioBuffer::~AudioBuffer() = default;

void Voice::Play(std::shared_ptr<const AudioBuffer> buffer, bool loop) {
  Stop();
  _buffer = std::move(buffer);
  if (!_buffer) return;
  ++_starts;
  if (!RunLocal<Mixer>().open) return;
  loop ? StartStream() : StartChannel();
}

void Voice::StartStream() {
  auto& mixer = RunLocal<Mixer>();
  // Takes the stream from the voice that looped before, whose playing() then turns false. If
  // loading fails, it belongs to no voice.
  mixer.streamVoice = nullptr;
  mixer.stream.reset(Mix_LoadMUSType_RW(Reader(_buffer->_ogg), MUS_OGG, SDL_TRUE));
  if (!mixer.stream) return ReportUnplayable(*_buffer);
  mixer.streamVoice = this;
  Mix_VolumeMusic(MixerVolume(_volume));
  Mix_PlayMusic(mixer.stream.get(), kForever);
}

void Voice::StartChannel() {
  auto& decoded = _buffer->_decoded;
  // A failed decoding is kept as well, so a bad buffer is reported once and not decoded again.
  if (!decoded) {
    decoded = std::make_unique<AudioBuffer::Decoded>(_buffer->_ogg);
    if (!decoded->chunk) ReportUnplayable(*_buffer);
  }
  const int channel = Mix_GroupAvailable(kAny);
  // With all 32 channels busy the sound is dropped.
  if (!decoded->chunk || channel < 0) return;
  // Overwrites the claim of a voice whose sound has ended, so that voice can no longer halt this
  // one.
  RunLocal<Mixer>().channelVoices.at(channel) = this;
  // The channel still has the volume of its last user.
  Mix_Volume(channel, MixerVolume(_volume));
  Mix_PlayChannel(channel, decoded->chunk.get(), 0);
}

void Voice::Stop() {
  if (!_buffer) return;
  auto& mixer = RunLocal<Mixer>();
  if (mixer.streamVoice == this) {
    mixer.stream.reset();
    mixer.streamVoice = nullptr;
  }
  if (const int channel = mixer.ChannelOf(this); channel >= 0) {
    Mix_HaltChannel(channel);
    mixer.channelVoices.at(channel) = nullptr;
  }
  // Released last: the stream reads the buffer's bytes and the channel plays its decoded chunk.
  _buffer.reset();
}

void Voice::SetVolume(float volume) {
  _volume = volume;
  const auto& mixer = RunLocal<Mixer>();
  if (mixer.streamVoice == this) Mix_VolumeMusic(MixerVolume(volume));
  if (const int channel = mixer.ChannelOf(this); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool Voice::playing() const {
  const auto& mixer = RunLocal<Mixer>();
  if (!mixer.open) return _buffer != nullptr;
  const int channel = mixer.ChannelOf(this);
  // A finished sound keeps its channel on record, so the mixer is asked whether it still plays.
  return mixer.streamVoice == this || (channel >= 0 && Mix_Playing(channel));
}
