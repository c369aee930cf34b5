/*
 * Tests the ranking file. FormatRankingText writes "version(1)", then for each group a "level N"
 * tag and five "(score)name-and-date" lines per used set, and "End of Ranking" after each group. N
 * is 100 × group + set + 1, and odd groups use only sets 0 to 5. The file is UTF-16LE with CR LF
 * line ends, no byte-order mark and no terminator. ReadRankingText fills what it can from damaged
 * text and leaves the rest of the table as it was. LoadRanking and SaveRanking do the file input
 * and output and report failed writes through message boxes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ranking/ranking_file.h"
#include "ranking/ranking_record_print.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "support/fakes.h"
#include "support/named_pipe.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

// Every place different, so a record read into the wrong place shows.
RankingTable DistinctTable() {
  // Scores fall by 10 per place and by 1 per group, and names carry group, set and place, so every
  // record is unique.
  RankingTable table;
  for (int g = 0; g < kRankingGroups; ++g)
    for (int s = 0; s < kRankingSets; ++s)
      for (int p = 0; p < kRankingPlaces; ++p)
        table[g][s][p] = {1000 - 10 * p - g,
                          L"名前" + std::to_wstring(g) + L"-" + std::to_wstring(s) + L"-" + std::to_wstring(p) +
                              L" 2026/12/14 09:30"};
  return table;
}

// What was in the table before the file was read.
RankingTable PreviousTable() {
  // Every place holds {7, "before"}, so any place the reader leaves alone shows up in a
  // comparison.
  RankingTable table;
  for (auto& group : table)
    for (auto& set : group)
      for (auto& place : set) place = {7, L"before"};
  return table;
}

// Compares only the sets RankingSetCount gives for each group, so the unused sets of the odd
// groups are ignored.
bool SameUsedSets(const RankingTable& a, const RankingTable& b) {
  for (int g = 0; g < kRankingGroups; ++g)
    for (int s = 0; s < RankingSetCount(g); ++s)
      if (a[g][s] != b[g][s]) return false;
  return true;
}

// Removes the first line equal to `line` (with its CR LF) after the first occurrence of `after`.
std::wstring RemoveLine(std::wstring text, const std::wstring& after, const std::wstring& line) {
  std::size_t pos = text.find(L"\r\n" + line + L"\r\n", text.find(after));
  text.erase(pos + 2, line.size() + 2);
  return text;
}

TEST(RankingFile, InitialTableGivesTheByteExactFile) {
  RankingTable table;
  FillInitialRanking(table);
  std::string bytes = WideToUtf16le(FormatRankingText(table));

  ASSERT_GE(bytes.size(), 4u);
  // The bytes of "ve" in UTF-16LE, so the text starts without a byte-order mark.
  EXPECT_EQ(bytes.substr(0, 4), std::string("v\0e\0", 4));  // no byte-order mark
  std::wstring text = Utf16leToWide(bytes);
  EXPECT_EQ(bytes.size(), text.size() * 2);                  // no terminating zero
  EXPECT_EQ(text.find(L'\0'), std::wstring::npos);

  std::vector<std::wstring> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(L"\r\n", start);
    ASSERT_NE(end, std::wstring::npos) << "every line ends with CR LF";
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // Four groups of 12 sets take 73 lines each and four groups of 6 sets take 37 each. That is 440
  // lines, plus the version line makes 441.
  ASSERT_EQ(lines.size(), 441u);
  for (const auto& line : lines) EXPECT_EQ(line.find_first_of(L"\r\n"), std::wstring::npos);
  EXPECT_EQ(lines[0], L"version(1)");
  EXPECT_EQ(lines[1], L"level 1");
  EXPECT_EQ(lines[2], L"(0)-----");
  EXPECT_EQ(lines[7], L"level 2");
  EXPECT_EQ(lines[1 + 12 * 6], L"End of Ranking");
  EXPECT_EQ(lines[2 + 12 * 6], L"level 101");
  EXPECT_EQ(lines[440], L"End of Ranking");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), L"End of Ranking"), 8);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), L"level 706"), 1);
  // Group 1 has only six sets, so its tags stop at "level 106".
  EXPECT_EQ(std::count(lines.begin(), lines.end(), L"level 107"), 0);
}

TEST(RankingFile, SaveAndLoadKeepEveryUsedSet) {
  testing::TempFolder folder;
  std::wstring path = folder.WidePath() + kRankingFileName;
  RankingTable written = DistinctTable();
  written[0][0][0] = {-3, L"x"};
  // Parentheses in a name and a negative score must survive a round trip.
  written[0][0][1] = {55, L"(かっこ) (a)b) 2026/01/02 03:04"};
  written[2][11][4] = {0, L""};  // a cleared place
  testing::FakeMessageBoxes boxes;
  ASSERT_TRUE(SaveRanking(written, path, boxes));

  RankingTable read = PreviousTable();
  LoadRanking(boxes, read, path);
  EXPECT_TRUE(SameUsedSets(read, written));
  EXPECT_EQ(read[0][0][0], (RankRecord{-3, L"x"}));
  // The odd groups' sets 6 to 11 are neither written nor read, so they keep what was there before
  // loading.
  EXPECT_EQ(read[1][6][0], (RankRecord{7, L"before"})) << "memory groups keep sets 6..11 untouched";
  EXPECT_EQ(read[7][11][4], (RankRecord{7, L"before"}));
  EXPECT_TRUE(boxes.shown.empty());
}

// A missing file leaves the table unchanged and shows no message.
TEST(RankingFile, MissingFileChangesNothing) {
  testing::TempFolder folder;
  testing::FakeMessageBoxes boxes;
  RankingTable table;
  FillInitialRanking(table);
  LoadRanking(boxes, table, folder.WidePath() + kRankingFileName);
  RankingTable initial;
  FillInitialRanking(initial);
  EXPECT_EQ(table, initial);
  EXPECT_TRUE(boxes.shown.empty());
}

// Each entry line starts with "(score)", so a name equal to a tag or end line stays an entry of
// its own set.
TEST(RankingFile, NamesThatLookLikeTagsStayInTheirPlace) {
  RankingTable written = DistinctTable();
  written[0][5][2].nameAndDate = L"level 7 2026/12/14 09:30";  // set 5 is level 6, set 6 is level 7
  written[0][6][0].nameAndDate = L"level 7";
  written[0][11][1].nameAndDate = L"End of Ranking";           // last set of its group
  written[1][0][4].nameAndDate = L"xx level 102 End of Ranking";
  written[7][5][3].nameAndDate = L"End of Ranking";
  RankingTable read = PreviousTable();
  ReadRankingText(FormatRankingText(written), read);
  EXPECT_TRUE(SameUsedSets(read, written));
}

// A name is cut to 127 characters both when it is written (200 becomes 127) and when it is read
// (300 becomes 127).
TEST(RankingFile, OverlongTextIsCutToItsField) {
  RankingTable written = DistinctTable();
  written[3][2][1].nameAndDate = std::wstring(200, L'長');
  std::wstring text = FormatRankingText(written);
  EXPECT_NE(text.find(L")" + std::wstring(127, L'長') + L"\r\n"), std::wstring::npos);

  std::wstring handMade = L"version(1)\r\nlevel 1\r\n(9)" + std::wstring(300, L'a') + L"\r\n";
  RankingTable read = PreviousTable();
  ReadRankingText(handMade, read);
  EXPECT_EQ(read[0][0][0], (RankRecord{9, std::wstring(127, L'a')}));
}

// damage edits the formatted text; expect edits a copy of the written table into what the reader
// should produce.
struct DamagedCase {
  const char* name;
  std::function<std::wstring(std::wstring)> damage;
  std::function<void(RankingTable& expected)> expect;  // applied to the written table
};

TEST(RankingFile, DamagedFilesReadWhatTheyCan) {
  const RankingTable written = DistinctTable();
  const RankingTable previous = PreviousTable();
  // From the given place onward in table order, and in every unused set, the expected value is the
  // previous one: reading stops there.
  auto keepPreviousFrom = [&](int group, int set, int place) {
    return [=, &previous](RankingTable& t) {
      bool reached = false;
      for (int g = 0; g < kRankingGroups; ++g)
        for (int s = 0; s < kRankingSets; ++s)
          for (int p = 0; p < kRankingPlaces; ++p) {
            reached = reached || (g == group && s == set && p == place);
            if (reached || s >= RankingSetCount(g)) t[g][s][p] = previous[g][s][p];
          }
    };
  };
  auto entry = [&](int g, int s, int p) {
    return L"(" + std::to_wstring(written[g][s][p].score) + L")" + written[g][s][p].nameAndDate;
  };
  // The cases expect these results. The first line is never checked. Entries before any tag are
  // ignored. A set cut to three entries before a tag or a group end gets {0, ""} in its last two
  // places. At the very end of the file, place 3 is cleared and place 4 keeps its old value. An
  // extra sixth entry changes nothing. A missing tag stops the reading. An open parenthesis with
  // no close gives its score with an empty name and stops the reading.
  const DamagedCase cases[] = {
      {"other first line", [](std::wstring t) { return L"whatever 99" + t.substr(t.find(L"\r\n")); },
       [](RankingTable&) {}},
      {"no tags", [](std::wstring) { return std::wstring(L"version(1)\r\n(5)a\r\n(6)b\r\n"); },
       [&](RankingTable& t) { t = previous; }},
      {"three entries before the next tag",
       [&](std::wstring t) { return RemoveLine(RemoveLine(t, L"level 5\r\n", entry(0, 4, 3)), L"level 5\r\n", entry(0, 4, 4)); },
       [](RankingTable& t) { t[0][4][3] = t[0][4][4] = {0, L""}; }},
      {"three entries before the group's end",
       [&](std::wstring t) { return RemoveLine(RemoveLine(t, L"level 412\r\n", entry(4, 11, 3)), L"level 412\r\n", entry(4, 11, 4)); },
       [](RankingTable& t) { t[4][11][3] = t[4][11][4] = {0, L""}; }},
      {"last set of the file cut short",
       [&](std::wstring t) { return RemoveLine(RemoveLine(t, L"level 706\r\n", entry(7, 5, 3)), L"level 706\r\n", entry(7, 5, 4)); },
       [&](RankingTable& t) {
         t[7][5][3] = {0, L""};
         t[7][5][4] = previous[7][5][4];
       }},
      {"a sixth entry line",
       [](std::wstring t) {
         std::size_t pos = t.find(L"level 3\r\n");
         return t.insert(pos, L"(99)extra\r\n");
       },
       [](RankingTable&) {}},
      {"no tag for level 105", [](std::wstring t) { return RemoveLine(t, L"level 104", L"level 105"); },
       keepPreviousFrom(1, 4, 0)},
      {"an open parenthesis with no close",
       [](std::wstring) { return std::wstring(L"version(1)\r\nlevel 1\r\n(5)a\r\n(12 x\r\nlevel 2\r\n"); },
       [&](RankingTable& t) {
         keepPreviousFrom(0, 0, 2)(t);
         t[0][0][0] = {5, L"a"};
         t[0][0][1] = {12, L""};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RankingTable expected = written;
    c.expect(expected);
    // Whatever the damage, the odd groups' sets 6 to 11 are expected to keep their previous
    // values.
    for (int g = 1; g < kRankingGroups; g += 2)
      for (int s = 6; s < kRankingSets; ++s) expected[g][s] = previous[g][s];
    RankingTable read = previous;
    ReadRankingText(c.damage(FormatRankingText(written)), read);
    for (int g = 0; g < kRankingGroups; ++g)
      for (int s = 0; s < kRankingSets; ++s)
        for (int p = 0; p < kRankingPlaces; ++p)
          EXPECT_EQ(read[g][s][p], expected[g][s][p]) << "group " << g << " set " << s << " place " << p;
  }
}

TEST(RankingFile, OddLengthFileIgnoresItsLastByte) {
  testing::TempFolder folder;
  RankingTable written = DistinctTable();
  // One stray byte makes the length odd; the reader drops it and reads the rest.
  std::string path = folder.Write("BLRank.txt", WideToUtf16le(FormatRankingText(written)) + "\x41");
  testing::FakeMessageBoxes boxes;
  RankingTable read = PreviousTable();
  LoadRanking(boxes, read, Utf8ToWide(path));
  EXPECT_TRUE(SameUsedSets(read, written));
}

TEST(RankingFile, FailedWriteKeepsTheOldFileAndTellsThePlayer) {
  testing::TempFolder folder;
  testing::FakeMessageBoxes boxes;
  std::wstring missingFolder = folder.WidePath() + L"gone/" + kRankingFileName;
  // A missing folder makes the save fail, and one message box names the path.
  EXPECT_FALSE(SaveRanking(DistinctTable(), missingFolder, boxes));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find(missingFolder), std::wstring::npos);
  EXPECT_NE(boxes.shown[0].text.find(L"保存できませんでした"), std::wstring::npos);

  // A folder in the file's place cannot be replaced: what was there stays.
  std::wstring blocked = folder.WidePath() + L"blocked";
  folder.Write("blocked/keep", "old");
  // A folder standing at the file's path cannot be replaced, so the save fails and the folder's
  // content stays.
  EXPECT_FALSE(SaveRanking(DistinctTable(), blocked, boxes));
  EXPECT_EQ(ReadWholeFile(blocked + L"/keep"), std::optional<std::string>("old"));
}

TEST(RankingFile, ALongDamagedLineFullOfTagsIsReadInOnePass) {
  // One entry line holding tag after tag: none of them counts, so nothing is read. A
  // reader that looked back for each tag's line start took minutes on this.
  std::wstring text = L"version(1)\r\n(";
  // 250000 tags on a single line that opens with "(" and never closes. No tag on it counts, and it
  // must be read in one pass.
  for (int i = 0; i < 250000; ++i) text += L"level 1 ";
  text += L"\r\n";
  RankingTable read = PreviousTable();
  ReadRankingText(text, read);
  EXPECT_EQ(read, PreviousTable());

  // The same tags behind a good file's sections leave what was read alone.
  RankingTable written = DistinctTable();
  RankingTable again = PreviousTable();
  // The same line after a complete file leaves every set that was read intact.
  ReadRankingText(FormatRankingText(written) + text, again);
  EXPECT_TRUE(SameUsedSets(again, written));
}

TEST(RankingFile, ANamedPipeInTheFilesPlaceIsNotWaitedFor) {
  testing::TempFolder folder;
  const testing::NamedPipe pipe(folder, "BLRank.txt");
  testing::FakeMessageBoxes boxes;
  RankingTable read = PreviousTable();
  // A pipe with no writer must not block loading, and the table stays unchanged.
  EXPECT_TRUE(pipe.ReturnsWithoutAWriter([&] { LoadRanking(boxes, read, pipe.WidePath()); }));
  EXPECT_EQ(read, PreviousTable());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(RankingFile, WithoutADataFolderNothingIsWrittenOrReported) {
  testing::FakeMessageBoxes boxes;
  // An empty path means there is no data folder: the save returns false and shows no message.
  EXPECT_FALSE(SaveRanking(DistinctTable(), L"", boxes));
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace brelio
