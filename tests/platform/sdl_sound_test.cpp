#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/sdl_sound.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

// A mono 16-bit wave file of the given length, silent.
std::string SilentWave(int milliseconds) {
  const std::uint32_t rate = 22050;
  const std::uint32_t dataBytes = rate * 2 * static_cast<std::uint32_t>(milliseconds) / 1000;
  std::string wave;
  auto u32 = [&wave](std::uint32_t v) { for (int i = 0; i < 4; ++i) wave += static_cast<char>((v >> (8 * i)) & 0xFF); };
  auto u16 = [&wave](std::uint16_t v) { wave += static_cast<char>(v & 0xFF); wave += static_cast<char>(v >> 8); };
  wave += "RIFF"; u32(36 + dataBytes); wave += "WAVEfmt ";
  u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  wave += "data"; u32(dataBytes);
  wave.append(dataBytes, '\0');
  return wave;
}

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  testing::TempFolder program;
};

TEST_F(SdlSoundTest, SynchronousPlayReturnsAfterTheSoundAndAsyncAtOnce) {
  program.Write("media/beep.wav", SilentWave(300));
  SdlSound sound(program.WidePath());
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sound.Play(L"media/beep.wav", kSoundSync));
  auto syncTook = std::chrono::steady_clock::now() - start;
  EXPECT_GE(syncTook, std::chrono::milliseconds(200));
  EXPECT_LT(syncTook, std::chrono::seconds(3));

  start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sound.Play(L"media/beep.wav", kSoundAsync));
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
    EXPECT_TRUE(sound.Play(L"media/beep.wav", kSoundAsync));
    EXPECT_TRUE(sound.HasDevice());
  }
  SdlSound opened(program.WidePath());
  opened.OpenDevice();
  EXPECT_TRUE(opened.HasDevice());
}

TEST_F(SdlSoundTest, WithoutAUsableDeviceTheGameRunsSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  program.Write("media/beep.wav", SilentWave(100));
  SdlSound sound(program.WidePath());
  EXPECT_TRUE(sound.Play(L"media/beep.wav", kSoundSync));
  sound.Stop();
}

TEST_F(SdlSoundTest, MissingFilePlaysTheDefaultUnlessAskedNotTo) {
  SdlSound withoutDefault(program.WidePath());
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
  EXPECT_FALSE(sound.Play(program.WidePath() + L"bad.wav", kSoundNoDefault));
  EXPECT_EQ(sound.Resolve(L"Eomede.wav"), program.WidePath() + L"Eomede.wav");
  EXPECT_EQ(sound.Resolve(L"missing.wav"), L"");
}

}  // namespace
}  // namespace brelio
