// The speech module as the game uses it: loaded by its absolute path, SpeakExe called
// with the path of a request file, unloaded again. The speech goes to a WAV file.

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "speech/wave.h"
#include "speech_fixtures.h"
#include "support/temp_folder.h"

namespace talvox {
namespace {

using testing::RequestDocument;
using testing::ScopedEnvironment;
using brelio::testing::TempFolder;
using testing::Widen;

class LoadedModule {
 public:
  LoadedModule() : handle_(dlopen(TALVOX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ != nullptr) speak_ = reinterpret_cast<int (*)(const wchar_t*)>(dlsym(handle_, "SpeakExe"));
  }
  ~LoadedModule() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;
  bool Usable() const { return speak_ != nullptr; }
  int SpeakExe(const wchar_t* path) const { return speak_(path); }

 private:
  void* handle_;
  int (*speak_)(const wchar_t*) = nullptr;
};

struct Heard {
  double seconds = 0;
  int peak = 0;
};

class SpeechModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(module_.Usable()) << dlerror(); }

  // Speaks a request file holding `bytes`; what was written to the WAV file, if any.
  std::optional<Heard> SpeakBytes(std::string_view bytes) {
    std::remove(wavePath_.c_str());
    std::string request = folder_.Write("msspeak2.xml", std::string(bytes));
    EXPECT_EQ(module_.SpeakExe(Widen(request).c_str()), 1);
    return ReadHeard();
  }

  std::optional<Heard> Speak(std::string_view text) { return SpeakBytes(RequestDocument(text)); }

  std::optional<Heard> ReadHeard() const {
    std::ifstream file(wavePath_, std::ios::binary);
    if (!file) return std::nullopt;
    std::string image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::optional<Pcm> pcm = ParseWave(image);
    if (!pcm) return Heard{};
    Heard heard;
    heard.seconds = static_cast<double>(pcm->samples.size()) / pcm->rate;
    for (std::int16_t s : pcm->samples) heard.peak = std::max(heard.peak, std::abs(static_cast<int>(s)));
    return heard;
  }

  TempFolder folder_;
  std::string wavePath_ = folder_.Path() + "speech.wav";
  ScopedEnvironment waveOut_{"TALVOX_WAV_OUT", wavePath_};
  LoadedModule module_;
};

void ExpectAudible(const std::optional<Heard>& heard, std::string_view text) {
  ASSERT_TRUE(heard.has_value()) << text;
  EXPECT_GT(heard->seconds, 0.3) << text;
  EXPECT_GT(heard->peak, 3000) << text;
}

TEST_F(SpeechModuleTest, KanjiAreReadAsLongAsTheirKanaReading) {
  struct Case {
    const char* kanji;
    const char* kana;
  };
  for (const Case& c : {Case{"山田、花子", "やまだ、はなこ"}, Case{"佐藤", "さとう"},
                        Case{"おめでとう、挑戦者さん", "おめでとう、ちょうせんしゃさん"}}) {
    std::optional<Heard> kanji = Speak(c.kanji);
    std::optional<Heard> kana = Speak(c.kana);
    ExpectAudible(kanji, c.kanji);
    ExpectAudible(kana, c.kana);
    if (!kanji || !kana) continue;
    std::printf("%s: %.3f s, %s: %.3f s\n", c.kanji, kanji->seconds, c.kana, kana->seconds);
    // Read as "Chinese letter" each, a kanji would take about a second.
    EXPECT_NEAR(kanji->seconds / kana->seconds, 1.0, 0.2) << c.kanji;
  }
}

TEST_F(SpeechModuleTest, LatinLettersDigitsAndEntitiesAreRead) {
  for (const char* text : {"Taro 123", "A &amp; B &lt;3&gt;", "すずき&#x3088;し&#12362;"}) {
    ExpectAudible(Speak(text), text);
  }
}

TEST_F(SpeechModuleTest, ALetterOfANameIsHeardWhateverMarkStandsBeforeIt) {
  // Each pair of names as the game writes them: the first has a letter more, which
  // makes its greeting longer.
  struct Case {
    const char* longer;
    const char* shorter;
  };
  for (const Case& c : {Case{"AB&amp;C", "AB"}, Case{"A&lt;B", "A&lt;"}, Case{"A\"B", "A\""}, Case{"A", ""}}) {
    std::optional<Heard> longer = Speak(std::string("おめでとう、") + c.longer + "さん");
    std::optional<Heard> shorter = Speak(std::string("おめでとう、") + c.shorter + "さん");
    ASSERT_TRUE(longer.has_value() && shorter.has_value()) << c.longer;
    EXPECT_GT(longer->seconds, shorter->seconds + 0.1) << c.longer << " against " << c.shorter;
  }
}

TEST_F(SpeechModuleTest, FullWidthLettersAndDigitsSoundLikeNarrowOnes) {
  std::optional<Heard> wide = Speak("Ｔａｒｏ１２３");
  std::optional<Heard> narrow = Speak("Taro123");
  ExpectAudible(narrow, "Taro123");
  ASSERT_TRUE(wide.has_value());
  EXPECT_DOUBLE_EQ(wide->seconds, narrow->seconds);
}

TEST_F(SpeechModuleTest, RequestPathMayHoldJapanese) {
  mkdir((folder_.Path() + "データ").c_str(), 0700);
  std::string request = folder_.Write("データ/msspeak2.xml", RequestDocument("やまだ"));
  EXPECT_EQ(module_.SpeakExe(Widen(request).c_str()), 1);
  ExpectAudible(ReadHeard(), request);
}

TEST_F(SpeechModuleTest, MissingOrUnreadableRequestSaysNothing) {
  mkdir((folder_.Path() + "folder").c_str(), 0700);
  // A pipe in place of the file must not block the game.
  mkfifo((folder_.Path() + "pipe").c_str(), 0600);
  for (const char* name : {"missing.xml", "folder", "pipe"}) {
    EXPECT_EQ(module_.SpeakExe(Widen(folder_.Path() + name).c_str()), 1) << name;
    EXPECT_FALSE(ReadHeard().has_value()) << name;
  }
  EXPECT_EQ(module_.SpeakExe(nullptr), 1);
  EXPECT_EQ(module_.SpeakExe(L""), 1);
  EXPECT_FALSE(ReadHeard().has_value());
}

TEST_F(SpeechModuleTest, MalformedRequestSaysNothing) {
  const std::string cases[] = {
      "",
      std::string(1, '\0'),
      "<speak>やまだ",
      "<speak>やまだ</voice></speak>",
      "<speak>a < b</speak>",
      "<speak>a &nbsp; b</speak>",
      "<speak>\x01</speak>",
      "<speak>\xE3\x81</speak>",
      "やまだ",
      std::string("\xFF\xFE<\0s\0", 6),
      "<!DOCTYPE speak [<!ENTITY a \"b\">]><speak>&a;</speak>",
  };
  for (const std::string& bytes : cases) {
    EXPECT_FALSE(SpeakBytes(bytes).has_value()) << bytes;
  }
}

TEST_F(SpeechModuleTest, MissingDictionarySaysNothing) {
  std::string rc = folder_.Write("mecabrc", "dicdir = " + folder_.Path() + "no-dictionary\n");
  ScopedEnvironment mecabrc("MECABRC", rc);
  EXPECT_FALSE(Speak("やまだ").has_value());
}

TEST_F(SpeechModuleTest, CallsShareNothingAcrossLoadsAndLeaveTheLocaleAlone) {
  const std::string locale = std::setlocale(LC_CTYPE, nullptr);
  ExpectAudible(Speak("やまだ"), "first call");
  ExpectAudible(Speak("やまだ"), "second call");
  {
    LoadedModule again;
    ASSERT_TRUE(again.Usable());
    std::string request = folder_.Write("again.xml", RequestDocument("さとう"));
    std::remove(wavePath_.c_str());
    EXPECT_EQ(again.SpeakExe(Widen(request).c_str()), 1);
    ExpectAudible(ReadHeard(), "call through a second load");
  }
  EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), locale);
}

// Speaks `text` with a freshly loaded module through SDL's audio `driver`; the result.
int SpeakOnDevice(const char* driver, std::string_view text) {
  TempFolder folder;
  std::string request = folder.Write("msspeak2.xml", RequestDocument(text));
  ScopedEnvironment noWave("TALVOX_WAV_OUT", std::nullopt);
  ScopedEnvironment audioDriver("SDL_AUDIODRIVER", driver);
  LoadedModule module;
  EXPECT_TRUE(module.Usable());
  return module.Usable() ? module.SpeakExe(Widen(request).c_str()) : -1;
}

TEST(SpeechModuleDevice, SpeaksThroughTheDeviceUntilDone) {
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SpeakOnDevice("dummy", "おめでとう、ちょうせんしゃさん"), 1);
  // The greeting lasts about two seconds; the call returns only after it.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

TEST(SpeechModuleDevice, NoDeviceReturnsWithoutSpeaking) {
  EXPECT_EQ(SpeakOnDevice("no-such-driver", "やまだ"), 1);
}

// A device opened the way the game opens its own: 44.1 kHz stereo, 16 bits.
SDL_AudioDeviceID OpenDeviceAsTheGameDoes() {
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

// A host that keeps a device of its own open during the call finds it open and usable
// afterwards. Where only one device can be open at a time (SDL's silent driver here, a
// sound card without a mixer) the module then finds none free and says nothing: that is
// why the game lets its own device go for the call.
TEST(SpeechModuleDevice, LeavesADeviceItsHostKeepsOpenAlone) {
  ScopedEnvironment silentDriver("SDL_AUDIODRIVER", "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  SDL_AudioDeviceID gameDevice = OpenDeviceAsTheGameDoes();
  ASSERT_NE(gameDevice, 0u) << SDL_GetError();
  EXPECT_EQ(SpeakOnDevice("dummy", "やまだ"), 1);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_NE(SDL_GetAudioDeviceStatus(gameDevice), SDL_AUDIO_STOPPED);
  const std::int16_t silence[64] = {};
  EXPECT_EQ(SDL_QueueAudio(gameDevice, silence, sizeof silence), 0) << SDL_GetError();
  SDL_CloseAudioDevice(gameDevice);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The game keeps SDL's audio started and lets its device go while the module speaks.
// The module speaks on the freed device for the whole greeting and leaves SDL's audio as
// it found it, so the game's device opens again on the same driver.
TEST(SpeechModuleDevice, SpeaksOnTheDeviceItsHostLetGoAndLeavesTheHostsAudioStarted) {
  ScopedEnvironment silentDriver("SDL_AUDIODRIVER", "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SpeakOnDevice("dummy", "おめでとう、ちょうせんしゃさん"), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  SDL_AudioDeviceID gameDevice = OpenDeviceAsTheGameDoes();
  ASSERT_NE(gameDevice, 0u) << SDL_GetError();
  const std::int16_t silence[64] = {};
  EXPECT_EQ(SDL_QueueAudio(gameDevice, silence, sizeof silence), 0) << SDL_GetError();
  SDL_CloseAudioDevice(gameDevice);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace talvox
