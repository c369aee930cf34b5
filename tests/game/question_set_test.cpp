/*
 * Tests how QuestionSet reads a level's question file, and what it keeps when that file is short,
 * malformed or unusable. Fake records derive all five fields from their id, so the result shows
 * which load filled each slot. A load overwrites only the records it reads; when the level file is
 * missing or lacks a count tag, the set rereads kw_level1.txt instead. The parameterised cases
 * load level 0, rewrite its file, then load level 1, which tells kept records from reloaded ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/question_set.h"
#include "platform/text_codec.h"
#include "support/named_pipe.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

// A record whose fields all derive from its id, so a test can tell which file and
// which record every field came from.
std::string Record(const std::string& id, const char* lineEnd = "\n") {
  // Record("n0") gives "n0","n0a","n0b","n0c","n0d" and a line end, in the same order that Fields
  // prints.
  return "\"" + id + "\",\"" + id + "a\",\"" + id + "b\",\"" + id + "c\",\"" + id + "d\"" + lineEnd;
}

std::string Records(const std::string& prefix, int from, int to) {
  std::string text;
  for (int i = from; i < to; ++i) text += Record(prefix + std::to_string(i));
  return text;
}

std::string QuestionFile(int count, const std::string& records) {
  return "<textno/>" + std::to_string(count) + "\n<start/>\n" + records;
}

std::wstring Fields(const QuestionRecord& r) {
  return r.recordId + L"," + r.firstHalf + L"," + r.secondHalf + L"," + r.firstReading + L"," + r.secondReading;
}

struct LoadCase {
  const char* name;
  bool present;          // whether kw_level2.txt exists
  std::string content;   // its bytes
  bool used;             // the load keeps kw_level2.txt (else it falls back to kw_level1.txt)
  std::vector<std::wstring> expected;  // records 0 to 5 afterwards
};

// Lets gtest show a case by its name rather than its bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// The fallback reads kw_level1.txt again from disk, where its records now start with
// "q"; records still starting with "p" were kept in memory from the first load.
const std::vector<std::wstring> kKept = {L"p0,p0a,p0b,p0c,p0d", L"p1,p1a,p1b,p1c,p1d", L"p2,p2a,p2b,p2c,p2d",
                                         L"p3,p3a,p3b,p3c,p3d", L"p4,p4a,p4b,p4c,p4d", L"p5,p5a,p5b,p5c,p5d"};
const std::vector<std::wstring> kReloaded = {L"q0,q0a,q0b,q0c,q0d", L"q1,q1a,q1b,q1c,q1d", L"q2,q2a,q2b,q2c,q2d",
                                             L"q3,q3a,q3b,q3c,q3d", L"q4,q4a,q4b,q4c,q4d", L"q5,q5a,q5b,q5c,q5d"};

// Overwrites the first entries of base; for example, three n records over kKept leave p3 to p5 in
// place.
std::vector<std::wstring> With(std::vector<std::wstring> base, std::vector<std::wstring> front) {
  for (std::size_t i = 0; i < front.size(); ++i) base[i] = front[i];
  return base;
}

// Longer than the 15 id characters and the 127 kanji that the overlong case keeps.
const std::string kLong(20, 'X');
const std::string kLongKanji = [] {
  std::string s;
  for (int i = 0; i < 130; ++i) s += "漢";
  return s;
}();

// Only a missing file or a missing count tag falls back; with no start tag, or with a zero or
// negative count, the file is used but nothing is read.
std::vector<LoadCase> LoadCases() {
  // The reader takes quoted strings five at a time whatever lies between them, so the quoted note
  // becomes record 0's id. An unclosed quote stops it after n1 and n1a. A count of 2999999999,
  // above the int range, still reads the records present. A count placed after the records still
  // counts, and a zero byte ends the text.
  return {
      {"ShorterFileKeepsLaterRecords", true, QuestionFile(3, Records("n", 0, 3)), true,
       With(kKept, {L"n0,n0a,n0b,n0c,n0d", L"n1,n1a,n1b,n1c,n1d", L"n2,n2a,n2b,n2c,n2d"})},
      {"CountBeyondRecordsReadsWhatIsThere", true, QuestionFile(5, Records("n", 0, 2)), true,
       With(kKept, {L"n0,n0a,n0b,n0c,n0d", L"n1,n1a,n1b,n1c,n1d"})},
      {"QuotedTextBeforeFirstRecordIsAField", true, QuestionFile(2, "note: \"level two\"\n" + Records("n", 0, 2)), true,
       With(kKept, {L"level two,n0,n0a,n0b,n0c", L"n0d,n1,n1a,n1b,n1c"})},
      {"MissingQuoteStopsKeepingTheRest", true, QuestionFile(3, Record("n0") + "\"n1\",\"n1a\",\"n1b,n1c\n"), true,
       With(kKept, {L"n0,n0a,n0b,n0c,n0d", L"n1,n1a,p1b,p1c,p1d"})},
      {"NoStartTagLoadsNothing", true, "<textno/>3\n" + Records("n", 0, 3), true, kKept},
      {"NoCountTagFallsBack", true, "<start/>\n" + Records("n", 0, 3), false, kReloaded},
      {"MissingFileFallsBack", false, "", false, kReloaded},
      {"ZeroCountReadsNothing", true, QuestionFile(0, Records("n", 0, 3)), true, kKept},
      {"NegativeCountReadsNothing", true, "<textno/>-2<start/>" + Records("n", 0, 3), true, kKept},
      {"HugeCountIsNotNegative", true, "<textno/>2999999999<start/>" + Records("n", 0, 2), true,
       With(kKept, {L"n0,n0a,n0b,n0c,n0d", L"n1,n1a,n1b,n1c,n1d"})},
      {"ByteOrderMarkAndCrLf", true,
       "\xEF\xBB\xBF<textno/> 2\r\n<start/>\r\n" + Record("n0", "\r\n") + Record("n1", "\r\n"), true,
       With(kKept, {L"n0,n0a,n0b,n0c,n0d", L"n1,n1a,n1b,n1c,n1d"})},
      {"StartBeforeCountTagStillCounts", true, "<start/>" + Record("n0") + "<textno/>1", true,
       With(kKept, {L"n0,n0a,n0b,n0c,n0d"})},
      {"ZeroByteEndsTheText", true, QuestionFile(2, Record("n0") + std::string(1, '\0') + Record("n1")), true,
       With(kKept, {L"n0,n0a,n0b,n0c,n0d"})},
      {"OverlongFieldsAreCut", true,
       QuestionFile(1, "\"" + kLong + "\",\"" + kLongKanji + "\",\"b\",\"c\",\"" + kLongKanji + "\""), true,
       With(kKept, {Utf8ToWide(kLong.substr(0, 15) + ",") + std::wstring(127, L'漢') + L",b,c," +
                    std::wstring(127, L'漢')})},
  };
}

class QuestionFileLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(QuestionFileLoad, LeavesTheExpectedFileAndRecords) {
  const LoadCase& c = GetParam();
  testing::TempFolder folder;
  // kw_level1.txt is rewritten after the first load, so a fallback shows q records while kept ones
  // show p.
  folder.Write("kw_level1.txt", QuestionFile(6, Records("p", 0, 6)));
  QuestionSet set(folder.WidePath());
  set.LoadLevelQuestions(0);
  folder.Write("kw_level1.txt", QuestionFile(6, Records("q", 0, 6)));
  if (c.present) folder.Write("kw_level2.txt", c.content);

  set.LoadLevelQuestions(1);

  std::wstring expectedFile = c.used ? L"kw_level2.txt" : L"kw_level1.txt";
  EXPECT_EQ(set.File(), expectedFile);
  // The file name is appended to the folder path.
  EXPECT_EQ(set.Path(), folder.WidePath() + expectedFile);
  for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(Fields(set.Questions()[i]), c.expected[i]) << i;
  // Neither file has a seventh record, so slot 6 stays default.
  EXPECT_EQ(set.Questions()[6], QuestionRecord{});
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestionFileLoad, ::testing::ValuesIn(LoadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionSet, StartsOnLevelOneAndNamesTheLevelFiles) {
  QuestionSet set(L"/q/");
  EXPECT_EQ(set.File(), L"kw_level1.txt");
  // The folder string is used as given, with no separator added, and QuestionFileName counts
  // levels from 0.
  EXPECT_EQ(set.Path(), L"/q/kw_level1.txt");
  EXPECT_EQ(QuestionFileName(3), L"kw_level4.txt");
}

TEST(QuestionSet, RecordsBeyondTheHundredthAreNotRead) {
  testing::TempFolder folder;
  // Of the 150 records, record 99, the hundredth, must still be read.
  folder.Write("kw_level3.txt", QuestionFile(150, Records("r", 0, 150)));
  QuestionSet set(folder.WidePath());
  set.LoadLevelQuestions(2);
  EXPECT_EQ(set.File(), L"kw_level3.txt");
  EXPECT_EQ(Fields(set.Questions()[0]), L"r0,r0a,r0b,r0c,r0d");
  EXPECT_EQ(Fields(set.Questions()[99]), L"r99,r99a,r99b,r99c,r99d");
}

TEST(QuestionSet, ANamedPipeInALevelFilesPlaceFallsBackWithoutWaiting) {
  testing::TempFolder folder;
  folder.Write("kw_level1.txt", QuestionFile(6, Records("p", 0, 6)));
  // An open that waited for a writer would hang here, so the load must return and fall back;
  // kw_level1.txt still holds p records on disk, so reloaded and kept records look alike.
  const testing::NamedPipe pipe(folder, "kw_level2.txt");
  QuestionSet set(folder.WidePath());
  set.LoadLevelQuestions(0);
  EXPECT_TRUE(pipe.ReturnsWithoutAWriter([&] { set.LoadLevelQuestions(1); }));
  EXPECT_EQ(set.File(), L"kw_level1.txt");
  EXPECT_EQ(Fields(set.Questions()[0]), L"p0,p0a,p0b,p0c,p0d");
}

TEST(QuestionSet, FailedFirstLoadKeepsTheStartingFile) {
  testing::TempFolder folder;
  QuestionSet set(folder.WidePath());
  // With neither kw_level4.txt nor kw_level1.txt present, the name stays at level one and no
  // record is filled.
  set.LoadLevelQuestions(3);
  EXPECT_EQ(set.File(), L"kw_level1.txt");
  EXPECT_EQ(set.Questions()[0], QuestionRecord{});
}

}  // namespace
}  // namespace brelio
