#include "speech/voice_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/child_process.h"
#include "speech/kana_reader.h"
#include "speech_fixtures.h"

namespace talvox {
namespace {

TEST(SetLettersApartFromKana, OnlyALatinLetterWithKanaStraightAfterItIsSetApart) {
  struct Case {
    const char* text;
    const char* voiced;
  };
  const Case cases[] = {
      {"Cさん", "C さん"},
      {"xカナ", "x カナ"},
      {"Aｱ", "A ｱ"},  // half-width katakana
      {"ABさん、Cちゃん", "AB さん、C ちゃん"},
      {"ABC", "ABC"},
      {"さんC", "さんC"},
      {"C さん", "C さん"},
      {"C、さん", "C、さん"},
      {"1さん", "1さん"},
      {"éさん", "éさん"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetLettersApartFromKana(c.text), c.voiced) << c.text;
  }
}

// What espeak-ng's Japanese voice says for `text`, in its phoneme mnemonics.
std::string Said(const std::string& text, bool ssml) {
  std::vector<std::string> argv = {TALVOX_ESPEAK_PROGRAM, "-v", "ja", "-q", "-x"};
  if (ssml) argv.push_back("-m");
  return RunProgram(argv, text, std::chrono::seconds(30), 1 << 20).value_or("");
}

// How the voice spells a Latin letter on its own, without pauses and language switches.
std::string Spelling(char letter) {
  std::string said = Said(std::string(1, letter), false);
  for (const char* noise : {"_:", "(en)", "(ja)", " ", "\n"}) {
    for (std::size_t at; (at = said.find(noise)) != std::string::npos;) said.erase(at, std::string_view(noise).size());
  }
  return said;
}

// The name as the game writes it into a request.
std::string Escaped(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The voice spells Latin letters and says "&" as "and" (or "ampersand"); it passes over
// < > " ' with at most a pause. Whatever marks stand around them, every letter and every
// "&" of a name is said in the greeting.
TEST(VoiceDocument, TheGreetingSaysEveryLetterAndAmpersandOfTheName) {
  std::unique_ptr<KanaReader> reader = KanaReader::Open();
  ASSERT_NE(reader, nullptr) << "MeCab's dictionary is not installed";
  const TextRewrite reading = [&](std::string_view text) { return reader->Read(text); };
  for (const char* name : {"AB&C", "A<B", "A>B", "A\"B", "A'B", "&&", "<&>", "A", "x&Yz"}) {
    std::string request = testing::RequestDocument("おめでとう、" + Escaped(name) + "さん");
    request.pop_back();  // the terminating NUL, where the module stops reading
    const std::optional<std::string> document = VoiceDocument(request, reading);
    ASSERT_TRUE(document.has_value()) << name;
    const std::string said = Said(*document, true);
    ASSERT_NE(said.find("omedet"), std::string::npos) << name << ": " << said;
    std::size_t from = 0;
    for (const char* c = name; *c != '\0'; ++c) {
      if (!IsLatinLetter(*c)) continue;
      const std::string spelling = Spelling(*c);
      ASSERT_FALSE(spelling.empty()) << "the voice does not spell " << *c;
      const std::size_t at = said.find(spelling, from);
      if (at == std::string::npos) {
        ADD_FAILURE() << name << ": no " << *c << " (" << spelling << ") in " << said;
        break;
      }
      from = at + spelling.size();
    }
    std::size_t ands = 0;
    for (std::size_t at = 0; (at = said.find("and", at)) != std::string::npos; ++at) ++ands;
    EXPECT_GE(ands, static_cast<std::size_t>(std::count(name, name + std::strlen(name), '&'))) << name << ": " << said;
  }
}

TEST(VoiceDocument, KeepsMarkupAndReferencesAndRefusesWhatIsNotWellFormed) {
  const TextRewrite asWritten = [](std::string_view text) { return std::string(text); };
  EXPECT_EQ(VoiceDocument("<speak xml:lang=\"ja\">A&amp;Bさん<break/>Cさん</speak>", asWritten),
            std::optional<std::string>("<speak xml:lang=\"ja\">A&amp;B さん<break/>C さん</speak>"));
  EXPECT_FALSE(VoiceDocument("<speak>Cさん", asWritten).has_value());
}

}  // namespace
}  // namespace talvox
