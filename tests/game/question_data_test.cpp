// Checks the question files that ship with the game, read with the game's own reader.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/question_set.h"
#include "platform/text_codec.h"

namespace brelio {
namespace {

// Levels 0 to 3, read from kw_level1.txt to kw_level4.txt.
constexpr int kLevels = 4;
constexpr int kRecords = 54;  // six sets of nine idioms

// An idiom as the menus give it, with the reading of each two-kanji half.
struct ShippedIdiom {
  const wchar_t* idiom;
  const wchar_t* firstReading;
  const wchar_t* secondReading;
};

// The idioms the menus name, records 0 to 5 of each level, with the readings their
// hiragana captions give.
const std::array<std::array<ShippedIdiom, 6>, kLevels> kNamedByMenus = {{
    {{{L"古今東西", L"ここん", L"とうざい"},
      {L"青天白日", L"せいてん", L"はくじつ"},
      {L"小春日和", L"こはる", L"びより"},
      {L"日進月歩", L"にっしん", L"げっぽ"},
      {L"花鳥風月", L"かちょう", L"ふうげつ"},
      {L"共存共栄", L"きょうぞん", L"きょうえい"}}},
    {{{L"栄枯盛衰", L"えいこ", L"せいすい"},
      {L"質実剛健", L"しつじつ", L"ごうけん"},
      {L"我田引水", L"がでん", L"いんすい"},
      {L"試行錯誤", L"しこう", L"さくご"},
      {L"因果応報", L"いんが", L"おうほう"},
      {L"晴耕雨読", L"せいこう", L"うどく"}}},
    {{{L"一蓮托生", L"いちれん", L"たくしょう"},
      {L"本末転倒", L"ほんまつ", L"てんとう"},
      {L"呉越同舟", L"ごえつ", L"どうしゅう"},
      {L"閑話休題", L"かんわ", L"きゅうだい"},
      {L"温故知新", L"おんこ", L"ちしん"},
      {L"快刀乱麻", L"かいとう", L"らんま"}}},
    {{{L"起死回生", L"きし", L"かいせい"},
      {L"朝三暮四", L"ちょうさん", L"ぼし"},
      {L"不倶戴天", L"ふぐ", L"たいてん"},
      {L"粉骨砕身", L"ふんこつ", L"さいしん"},
      {L"画竜点睛", L"がりょう", L"てんせい"},
      {L"森羅万象", L"しんら", L"ばんしょう"}}},
}};

// Accepts the CJK Unified Ideographs block, its Extension A, and the iteration mark 々.
bool IsKanji(wchar_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == L'々'; }
// Accepts only the hiragana letters U+3041 to U+3096, so the long-vowel mark ー and the marks ゝ and
// ゞ fail.
bool IsHiragana(wchar_t c) { return c >= 0x3041 && c <= 0x3096; }
bool IsIdChar(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'-';
}
template <typename Pred>
bool AllOf(const std::wstring& text, Pred pred) {
  for (wchar_t c : text)
    if (!pred(c)) return false;
  return true;
}

std::wstring Idiom(const QuestionRecord& r) { return r.firstHalf + r.secondHalf; }
// Returns false when a character repeats, as in 共存共栄.
bool DistinctChars(const std::wstring& text) { return std::set<wchar_t>(text.begin(), text.end()).size() == text.size(); }

class ShippedQuestions : public ::testing::Test {
 protected:
  // Loads each level once for the whole suite; joining L"" with the narrow BRELIO_SOURCE_DIR
  // literal makes one wide literal.
  static void SetUpTestSuite() {
    for (int level = 0; level < kLevels; ++level) {
      QuestionSet set(L"" BRELIO_SOURCE_DIR "/data/BrelioMZururir/");
      set.LoadLevelQuestions(level);
      // The level's own file name shows the load did not fall back to kw_level1.txt; a fatal
      // failure returns from here and leaves the later levels unloaded.
      ASSERT_EQ(set.File(), QuestionFileName(level));
      levels_[level] = set.Questions();
    }
  }
  // Static, so every test of the suite shares the four loads.
  static std::array<std::array<QuestionRecord, kMaxQuestions>, kLevels> levels_;
};
std::array<std::array<QuestionRecord, kMaxQuestions>, kLevels> ShippedQuestions::levels_;

TEST_F(ShippedQuestions, EachFileHoldsExactlyTheGamesRecords) {
  for (int level = 0; level < kLevels; ++level) {
    for (int i = 0; i < kMaxQuestions; ++i) {
      const QuestionRecord& r = levels_[level][i];
      // Records past the 54 shipped ones must stay default, so no file carries an extra record.
      if (i < kRecords) {
        EXPECT_FALSE(r.recordId.empty() || r.firstReading.empty() || r.secondReading.empty()) << level << ":" << i;
      } else {
        EXPECT_EQ(r, QuestionRecord{}) << level << ":" << i;
      }
    }
  }
}

TEST_F(ShippedQuestions, FirstSixRecordsAreTheIdiomsTheMenusName) {
  for (int level = 0; level < kLevels; ++level) {
    for (int i = 0; i < 6; ++i) {
      const QuestionRecord& r = levels_[level][i];
      const ShippedIdiom& named = kNamedByMenus[level][i];
      EXPECT_EQ(WideToUtf8(Idiom(r)), WideToUtf8(named.idiom)) << level << ":" << i;
      EXPECT_EQ(WideToUtf8(r.firstReading), WideToUtf8(named.firstReading)) << level << ":" << i;
      EXPECT_EQ(WideToUtf8(r.secondReading), WideToUtf8(named.secondReading)) << level << ":" << i;
    }
  }
}

TEST_F(ShippedQuestions, FieldsUseTheirCharacters) {
  for (int level = 0; level < kLevels; ++level) {
    for (int i = 0; i < kRecords; ++i) {
      const QuestionRecord& r = levels_[level][i];
      SCOPED_TRACE(::testing::Message() << level << ":" << i << " " << WideToUtf8(Idiom(r)));
      EXPECT_TRUE(AllOf(r.recordId, IsIdChar)) << "id";
      // Two kanji per half make each idiom four kanji, read by two all-hiragana readings; ids use
      // only ASCII letters, digits and hyphens.
      EXPECT_EQ(r.firstHalf.size(), 2u);
      EXPECT_EQ(r.secondHalf.size(), 2u);
      EXPECT_TRUE(AllOf(Idiom(r), IsKanji)) << "halves";
      EXPECT_TRUE(AllOf(r.firstReading + r.secondReading, IsHiragana)) << "readings";
    }
  }
}

TEST_F(ShippedQuestions, NoIdiomOrIdTwice) {
  // Declared outside the level loop, so an idiom or id may not repeat across levels either.
  std::set<std::wstring> idioms;
  std::set<std::wstring> ids;
  for (int level = 0; level < kLevels; ++level) {
    for (int i = 0; i < kRecords; ++i) {
      const QuestionRecord& r = levels_[level][i];
      EXPECT_TRUE(idioms.insert(Idiom(r)).second) << "idiom twice: " << WideToUtf8(Idiom(r));
      EXPECT_TRUE(ids.insert(r.recordId).second) << "id twice: " << WideToUtf8(r.recordId);
    }
  }
}

TEST_F(ShippedQuestions, NoHalfTwiceWithinASet) {
  for (int level = 0; level < kLevels; ++level) {
    for (int set = 0; set < 6; ++set) {
      std::set<std::wstring> halves;
      for (int k = 0; k < 9; ++k) {
        // Set s is every sixth record from s: set 0 holds records 0, 6, …, 48, nine idioms whose
        // 18 halves must all differ, and each set opens with one of the menus' idioms.
        const QuestionRecord& r = levels_[level][set + 6 * k];
        halves.insert(r.firstHalf);
        halves.insert(r.secondHalf);
      }
      EXPECT_EQ(halves.size(), 18u) << "level " << level << " set " << set;
    }
  }
}

// The tile game needs two idioms with eight different characters between them.
TEST_F(ShippedQuestions, TheTileGameFindsPairsEasily) {
  for (int level = 0; level < kLevels; ++level) {
    int distinct = 0;
    int tileable = 0;
    int pairs = 0;
    for (int a = 0; a < kRecords; ++a) {
      distinct += DistinctChars(Idiom(levels_[level][a]));
      for (int b = a + 1; b < kRecords; ++b, ++pairs)
        tileable += DistinctChars(Idiom(levels_[level][a]) + Idiom(levels_[level][b]));
    }
    // At least nine tenths: 54 × 9 = 486, so at least 49 of the 54 idioms.
    EXPECT_GE(distinct * 10, kRecords * 9) << "level " << level << ": idioms of four different kanji";
    // At least three quarters of the 54 × 53 / 2 = 1431 pairs: 1431 × 3 = 4293, so at least 1074
    // pairs.
    EXPECT_GE(tileable * 4, pairs * 3) << "level " << level << ": pairs of eight different kanji";
  }
}

}  // namespace
}  // namespace brelio
