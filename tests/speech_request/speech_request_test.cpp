// The speech request against stand-ins of the speech library: one that records how it
// was called and what the request file held at that moment, one without the export.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/file_io.h"
#include "platform/sdl_sound.h"
#include "platform/text_codec.h"
#include "speech_request/speech_request.h"
#include "speech_request/ssml_document.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "support/wave_files.h"

namespace brelio {
namespace {

using testing::TempFolder;

std::wstring FolderOf(const char* libraryFile) {
  return Utf8ToWide(std::filesystem::path(libraryFile).parent_path().string() + "/");
}

bool EntryExists(const std::string& path) {
  struct stat entry {};
  return lstat(path.c_str(), &entry) == 0;
}

bool IsLoaded(const char* libraryFile) {
  void* handle = dlopen(libraryFile, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

class SpeechRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dataFolder_);
    setenv("BRELIO_SPEECH_STUB_RECORD", record_.Path().c_str(), 1);
  }
  void TearDown() override { unsetenv("BRELIO_SPEECH_STUB_RECORD"); }

  SpeechRequest Request(const char* libraryFile) { return {Utf8ToWide(dataFolder_), FolderOf(libraryFile), sound_}; }
  std::string RequestPath() const { return dataFolder_ + "msspeak2.xml"; }
  // What the recording stand-in wrote during the call, if it was called.
  std::optional<std::string> Recorded(const std::string& item) const {
    return ReadWholeFile(Utf8ToWide(record_.Path() + item));
  }

  TempFolder home_;
  // A player's folders may carry Japanese names.
  const std::string dataFolder_ = home_.Path() + "データ/";
  TempFolder record_;
  testing::FakeSound sound_;
};

TEST_F(SpeechRequestTest, TheLibraryGetsThePathOfTheRequestWhichIsGoneAfterwards) {
  const std::wstring text = L"おめでとう、山田\u3000花子さん";
  SpeechRequest request = Request(BRELIO_RECORDING_STUB);
  EXPECT_EQ(request.SpeakText(text), 1);

  const std::wstring path = Utf8ToWide(RequestPath());
  EXPECT_EQ(Recorded("path"),
            std::string(reinterpret_cast<const char*>(path.c_str()), path.size() * sizeof(wchar_t)));
  EXPECT_EQ(Recorded("request"), BuildSsml(text));
  EXPECT_EQ(Recorded("mode"), "100600");  // a regular file, for this user only
  EXPECT_FALSE(EntryExists(RequestPath()));
  EXPECT_FALSE(IsLoaded(BRELIO_RECORDING_STUB));
  // The game's sound device was let go for the call and is back.
  EXPECT_EQ(sound_.releases, 1);
  EXPECT_FALSE(sound_.released);
}

TEST_F(SpeechRequestTest, WhateverStandsAtTheRequestPathIsReplacedNeverFollowed) {
  TempFolder elsewhere;
  const std::string kept = elsewhere.Write("kept.txt", "kept");
  const std::string missing = elsewhere.Path() + "missing.txt";
  struct Case {
    const char* what;
    std::function<void()> place;
  };
  const Case cases[] = {
      {"an old request file readable by all",
       [&] {
         home_.Write("データ/msspeak2.xml", "old");
         chmod(RequestPath().c_str(), 0644);
       }},
      {"a link to a file elsewhere", [&] { ASSERT_EQ(symlink(kept.c_str(), RequestPath().c_str()), 0); }},
      {"a link to a file that does not exist yet",
       [&] { ASSERT_EQ(symlink(missing.c_str(), RequestPath().c_str()), 0); }},
  };
  for (const Case& c : cases) {
    c.place();
    std::filesystem::remove(record_.Path() + "request");
    EXPECT_EQ(Request(BRELIO_RECORDING_STUB).SpeakText(L"佐藤"), 1) << c.what;
    EXPECT_EQ(Recorded("request"), BuildSsml(L"佐藤")) << c.what;
    EXPECT_EQ(Recorded("mode"), "100600") << c.what;
    EXPECT_FALSE(EntryExists(RequestPath())) << c.what;
    EXPECT_EQ(ReadWholeFile(Utf8ToWide(kept)), "kept") << c.what;
    EXPECT_FALSE(EntryExists(missing)) << c.what;
  }
}

TEST_F(SpeechRequestTest, AMissingLibraryOrExportDropsTheTextAndLeavesNoFile) {
  TempFolder empty;
  const std::string notALibrary = empty.Write("other/Talvox.so", "not a shared library");
  for (const std::wstring& programFolder :
       {empty.WidePath(), FolderOf(BRELIO_STUB_WITHOUT_EXPORT), FolderOf(notALibrary.c_str())}) {
    SpeechRequest request(Utf8ToWide(dataFolder_), programFolder, sound_);
    EXPECT_EQ(request.SpeakText(L"佐藤"), 1);
    EXPECT_EQ(request.CallSpeechLibrary(request.RequestPath()), 0);
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder_));
  }
  EXPECT_FALSE(IsLoaded(BRELIO_STUB_WITHOUT_EXPORT));
  // Nothing spoke, so the game's sounds were never interrupted.
  EXPECT_EQ(sound_.releases, 0);
}

TEST_F(SpeechRequestTest, ARequestFileThatCannotBeWrittenDropsTheTextUnspoken) {
  // The data folder is missing, the game has none (no home folder: the request must not
  // land in the current folder), or a folder stands where the file goes.
  SpeechRequest noFolder(Utf8ToWide(dataFolder_) + L"missing/", FolderOf(BRELIO_RECORDING_STUB), sound_);
  EXPECT_EQ(noFolder.SpeakText(L"佐藤"), 0);
  SpeechRequest noDataFolder(L"", FolderOf(BRELIO_RECORDING_STUB), sound_);
  EXPECT_EQ(noDataFolder.SpeakText(L"佐藤"), 0);
  std::filesystem::create_directory(RequestPath());
  EXPECT_EQ(Request(BRELIO_RECORDING_STUB).SpeakText(L"佐藤"), 0);
  EXPECT_FALSE(Recorded("path").has_value());
  EXPECT_TRUE(std::filesystem::is_directory(RequestPath()));
}

// The game's sound device is open from its first board on. Where only one device can be
// open at a time (SDL's silent driver; a sound card without a mixer) the speech library
// would find none free and return at once, the greeting unheard.
TEST(SpokenGreeting, IsSaidBesideTheGamesSoundDeviceWhichPlaysAgainAfterwards) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("TALVOX_WAV_OUT");
  TempFolder home;
  TempFolder program;
  program.Write("media/beep.wav", testing::SilentWave(400));
  SdlSound sound(program.WidePath());
  sound.OpenDevice();
  ASSERT_TRUE(sound.HasDevice());

  SpeechRequest request(home.WidePath(), FolderOf(BRELIO_SPEECH_MODULE), sound);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(request.SpeakText(L"おめでとう、挑戦者さん"), 1);
  // The greeting lasts about two seconds, and the call returns only after it.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

  // A synchronous sound waits for its end only on an open device.
  ASSERT_TRUE(sound.HasDevice());
  start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sound.Play(L"media/beep.wav", kSoundSync));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

}  // namespace
}  // namespace brelio
