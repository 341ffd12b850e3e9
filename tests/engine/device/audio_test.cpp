/*
 * Plays a short sound through SDL's dummy driver, which needs no sound hardware, and checks what
 * voices report while playing, after stopping, with garbled data and with no device.
 */
#include "engine/device/audio.h"

#include <SDL.h>

#include <thread>

#include "engine/device/files.h"
#include "tests/support/run_test.h"

namespace {

class AudioTest : public RunTest {
 protected:
  static bool OpenDriver(const char* name) {
    // With a lower priority, a driver named in the environment would win over this one.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    return Audio::Open();
  }

  const std::shared_ptr<const AudioBuffer> click =
      std::make_shared<AudioBuffer>("click", Files::Read(CONTENT_FOLDER "/sound/btn_click.ogg"));
  Voice music;
  Voice effect;
};

TEST_F(AudioTest, AnEffectEndsWhileALoopGoesOn) {
  ASSERT_TRUE(OpenDriver("dummy"));
  music.Play(click, true);
  effect.Play(click, false);
  // The wait is bounded at 2000 times 10 ms, so an effect that never ends fails after about 20
  // seconds.
  for (int waits = 0; effect.playing() && waits < 2000; ++waits) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(effect.playing());
  effect.Stop();
  EXPECT_TRUE(music.playing());
  music.Stop();
  EXPECT_FALSE(music.playing());
}

TEST_F(AudioTest, AGarbledEffectIsReportedOnce) {
  ASSERT_TRUE(OpenDriver("dummy"));
  const auto garbled = std::make_shared<AudioBuffer>("garbled", "no sound at all");
  effect.Play(garbled, false);
  effect.Play(garbled, false);
  EXPECT_FALSE(effect.playing());
  ExpectOneErrorNaming("garbled");
}

TEST_F(AudioTest, WithNoDeviceItPlaysInSilence) {
  EXPECT_FALSE(OpenDriver("none of them"));
  // A voice still counts as playing after the failed open.
  music.Play(click, true);
  EXPECT_TRUE(music.playing());
}

}  // namespace
