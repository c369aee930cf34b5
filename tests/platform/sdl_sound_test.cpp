/*
 * Checks SdlSound, which plays wave files named relative to a program folder. The fixture selects
 * SDL's dummy audio driver and gives each test its own temporary program folder. The tests cover
 * how long synchronous and asynchronous play take, opening the device only when first needed,
 * running on silently without a device, falling back to media/default.wav, resolving names, and
 * refusing damaged or absurd waves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/sdl_sound.h"
#include "support/temp_folder.h"
#include "support/wave_files.h"

namespace brelio {
namespace {

using testing::SilentWave;

class SdlSoundTest : public ::testing::Test {
 protected:
  // Set in SetUp so that every SdlSound built in a test body sees the dummy driver.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  testing::TempFolder program;
};

TEST_F(SdlSoundTest, SynchronousPlayReturnsAfterTheSoundAndAsyncAtOnce) {
  program.Write("media/beep.wav", SilentWave(300));
  SdlSound sound(program.WidePath());
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sound.Play(L"media/beep.wav", kSoundSync));
  auto syncTook = std::chrono::steady_clock::now() - start;
  // A 300 ms sound must hold a synchronous Play for at least 200 ms, leaving 100 ms for timer
  // slack, and for under 3 s.
  EXPECT_GE(syncTook, std::chrono::milliseconds(200));
  EXPECT_LT(syncTook, std::chrono::seconds(3));

  start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sound.Play(L"media/beep.wav", kSoundAsync));
  // An asynchronous Play must return within 150 ms, well before the 300 ms sound ends. Stop then
  // cuts the sound off.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  sound.Stop();
}

TEST_F(SdlSoundTest, TheDeviceOpensOnlyWhenFirstNeeded) {
  // Start-up makes the sound service but must not wait for the device.
  program.Write("media/beep.wav", SilentWave(20));
  {
    SdlSound sound(program.WidePath());
    sound.Stop();
    EXPECT_FALSE(sound.HasDevice());
    // Nor does a greeting's letting go of the device and taking it back open it.
    sound.ReleaseDevice();
    // Releasing the device and reopening it before any sound is played must still leave it closed;
    // only the first Play opens it.
    sound.ReopenDevice();
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_TRUE(sound.Play(L"media/beep.wav", kSoundAsync));
    EXPECT_TRUE(sound.HasDevice());
  }
  SdlSound opened(program.WidePath());
  opened.OpenDevice();
  EXPECT_TRUE(opened.HasDevice());
}

TEST_F(SdlSoundTest, WithoutAUsableDeviceTheGameRunsSilently) {
  // An unknown driver name overrides the fixture's dummy setting, so no device can open. Play
  // still reports true.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  program.Write("media/beep.wav", SilentWave(100));
  SdlSound sound(program.WidePath());
  EXPECT_TRUE(sound.Play(L"media/beep.wav", kSoundSync));
  sound.Stop();
}

TEST_F(SdlSoundTest, MissingFilePlaysTheDefaultUnlessAskedNotTo) {
  SdlSound withoutDefault(program.WidePath());
  // With no media/default.wav, a missing file gives false. Once the default exists, a missing file
  // gives true unless kSoundNoDefault is added.
  EXPECT_FALSE(withoutDefault.Play(L"nowhere.wav", kSoundAsync));

  program.Write("media/default.wav", SilentWave(50));
  SdlSound sound(program.WidePath());
  EXPECT_TRUE(sound.Play(L"nowhere.wav", kSoundAsync));
  EXPECT_FALSE(sound.Play(L"nowhere.wav", kSoundAsync | kSoundNoDefault));
}

TEST_F(SdlSoundTest, DamagedWaveFallsBackAndNamesResolveBesideTheProgram) {
  program.Write("bad.wav", "RIFF garbage");
  program.Write("Eomede.wav", SilentWave(20));
  SdlSound sound(program.WidePath());
  // The file starts with RIFF but holds no valid wave. It is refused, and with kSoundNoDefault
  // nothing plays in its place.
  EXPECT_FALSE(sound.Play(program.WidePath() + L"bad.wav", kSoundNoDefault));
  // Resolve turns a bare name into its path inside the program folder, and gives an empty string
  // when no such file exists.
  EXPECT_EQ(sound.Resolve(L"Eomede.wav"), program.WidePath() + L"Eomede.wav");
  EXPECT_EQ(sound.Resolve(L"missing.wav"), L"");
}

TEST_F(SdlSoundTest, AVoiceThatClaimsAnAbsurdRateIsRefusedForTheDefaultSound) {
  // A rate of 1 Hz would make the converter ask for 44100 times the file's size.
  program.Write("voice.wav", testing::WaveFile(1, 1, 16, 4000));
  // A longer file does not rescue the 1 Hz rate: the 40000-byte file is refused just as the
  // 4000-byte one is.
  program.Write("big.wav", testing::WaveFile(1, 1, 16, 40000));
  program.Write("media/default.wav", SilentWave(50));
  SdlSound sound(program.WidePath());
  EXPECT_FALSE(sound.Play(L"voice.wav", kSoundAsync | kSoundNoDefault));
  EXPECT_FALSE(sound.Play(L"big.wav", kSoundAsync | kSoundNoDefault));
  EXPECT_TRUE(sound.Play(L"voice.wav", kSoundAsync));  // the default sound instead
  sound.Stop();
}

}  // namespace
}  // namespace brelio
