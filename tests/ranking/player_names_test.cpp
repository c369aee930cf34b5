/*
 * Tests the username list kept in a UTF-8 file. ParseUsernames skips the first line and blank
 * lines, and stops at the end marker or after sixteen names. It splits any line longer than 255
 * characters into further names. PutUsernameFirst moves or inserts the confirmed name at the
 * front, drops the seventeenth, strips tabs and line breaks, and rewrites the file. ReadUsernames
 * falls back to one default name when the file cannot be read. A failed write shows one message
 * box but keeps the list change in memory.
 */
#include <gtest/gtest.h>

#include "ranking/player_names.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "support/fakes.h"
#include "support/named_pipe.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

// Builds "n1" up to "n<count>", used to fill and overflow the sixteen-name cap.
Usernames Numbered(int count) {
  Usernames names;
  for (int i = 1; i <= count; ++i) names.push_back(L"n" + std::to_wstring(i));
  return names;
}

TEST(PlayerNames, FileTextsGiveTheirLists) {
  struct Case {
    const char* name;
    std::wstring text;
    Usernames expected;
  };
  // Twenty names after the header line; the parser keeps only the first sixteen.
  std::wstring twenty = L"usernames(1)\r\n";
  for (const auto& n : Numbered(20)) twenty += n + L"\r\n";
  // In the overlong case, 300 characters come back as one name of 255 and a second of 45.
  const Case cases[] = {
      {"plain", L"usernames(1)\r\nBob\r\nAnn\r\nEnd of Usernames\r\n", {L"Bob", L"Ann"}},
      {"blank lines and a line after the end", L"usernames(1)\r\nBob\r\n\r\n\nAnn\r\nEnd of Usernames\r\nCy\r\n",
       {L"Bob", L"Ann"}},
      {"no end line", L"usernames(1)\r\nBob\r\nAnn", {L"Bob", L"Ann"}},
      {"first line never examined", L"End of Usernames\r\n太郎\r\n", {L"太郎"}},
      {"only sixteen", twenty, Numbered(16)},
      {"overlong line continues as the next name", L"x\r\n" + std::wstring(300, L'あ') + L"\r\n",
       {std::wstring(255, L'あ'), std::wstring(45, L'あ')}},
      {"empty file", L"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseUsernames(c.text), c.expected);
  }
}

// A known name moves to the front with the others keeping their order. An unknown name is
// inserted, and names differing only in letter case count as different. A full list drops its last
// name, while confirming that last name "n16" just moves it up.
TEST(PlayerNames, ConfirmedNameMovesFirst) {
  struct Case {
    Usernames before;
    std::wstring confirmed;
    Usernames after;
  };
  // fullAfter is "new" followed by n1..n15; n16 falls off the end.
  Usernames full = Numbered(16);
  Usernames fullAfter = Numbered(15);
  fullAfter.insert(fullAfter.begin(), L"new");
  const Case cases[] = {
      {{L"Ann", L"Bob", L"Cy"}, L"Bob", {L"Bob", L"Ann", L"Cy"}},
      {{L"Ann", L"Bob", L"Cy"}, L"Dee", {L"Dee", L"Ann", L"Bob", L"Cy"}},
      {{L"Ann", L"Bob", L"Cy"}, L"Cy", {L"Cy", L"Ann", L"Bob"}},
      {{L"ann"}, L"Ann", {L"Ann", L"ann"}},  // letter case makes a different name
      {full, L"new", fullAfter},
      {full, L"n16", [] { Usernames n = Numbered(15); n.insert(n.begin(), L"n16"); return n; }()},
      {{L"Ann"}, L"Tab\tand\r\nbreaks", {L"Tabandbreaks", L"Ann"}},
  };
  testing::TempFolder folder;
  testing::FakeMessageBoxes boxes;
  for (const auto& c : cases) {
    Usernames names = c.before;
    // Each call also rewrites the file at the given path and returns whether that write succeeded.
    EXPECT_TRUE(PutUsernameFirst(names, c.confirmed, boxes, folder.WidePath() + kUsernamesFileName));
    EXPECT_EQ(names, c.after);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(PlayerNames, FileRoundTripAndDefault) {
  testing::TempFolder folder;
  testing::FakeMessageBoxes boxes;
  std::wstring path = folder.WidePath() + kUsernamesFileName;
  // With no file yet, the list is the single default name.
  EXPECT_EQ(ReadUsernames(boxes, path), Usernames{L"挑戦者"});

  Usernames names{L"Ann"};
  // The empty name is written as a blank line, and blank lines are skipped on reading, so only
  // "Ann" comes back.
  ASSERT_TRUE(PutUsernameFirst(names, L"", boxes, path));  // an empty name stands first
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>("usernames(1)\r\n\r\nAnn\r\nEnd of Usernames\r\n"));
  EXPECT_EQ(ReadUsernames(boxes, path), Usernames{L"Ann"});  // and reads back as nothing

  ASSERT_TRUE(PutUsernameFirst(names, L"山田 花子", boxes, path));
  EXPECT_EQ(ReadUsernames(boxes, path), (Usernames{L"山田 花子", L"Ann"}));
  // "usernames(1)\r\n" is 14 bytes and the first kanji is 3 bytes in UTF-8, so the first 17 bytes
  // show the header and no byte-order mark.
  EXPECT_EQ(ReadWholeFile(path)->substr(0, 17), WideToUtf8(L"usernames(1)\r\n山"));
  EXPECT_TRUE(boxes.shown.empty());
}

// The names look like the header, the end marker or ranking tags, and one has 95 characters. Each
// list must be read back exactly as written.
TEST(PlayerNames, EveryNameTheDialogTakesComesBackFromTheFile) {
  const std::wstring longest(95, L'名');
  const Usernames cases[] = {
      {L"End of Usernames", L"Ann", L"Bob"},
      {L"Ann", L"End of Usernames"},
      {L"End of Usernames ", L" End of Usernames", L"end of usernames", L"End of Usernames\u3000"},
      {L"usernames(1)", L"(5)level 1", L"End of Ranking", longest},
  };
  testing::TempFolder folder;
  testing::FakeMessageBoxes boxes;
  const std::wstring path = folder.WidePath() + kUsernamesFileName;
  for (const Usernames& names : cases) {
    SCOPED_TRACE(WideToUtf8(names.front()));
    ASSERT_TRUE(WriteUsernames(names, boxes, path));
    EXPECT_EQ(ReadUsernames(boxes, path), names);
    // The file still ends with the one line that ends the list.
    const std::wstring text = Utf8ToWide(*ReadWholeFile(path));
    const std::wstring lastLine = L"\nEnd of Usernames\r\n";
    // find returns the first match, so equality with the tail position means no name was written
    // as a bare end-marker line.
    EXPECT_EQ(text.find(lastLine), text.size() - lastLine.size());
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(PlayerNames, ANamedPipeInTheFilesPlaceGivesTheDefaultName) {
  testing::TempFolder folder;
  const testing::NamedPipe pipe(folder, "BLUsers.txt");
  testing::FakeMessageBoxes boxes;
  Usernames names;
  // Opening a named pipe that has no writer could block. The call has to return, and it yields the
  // default name.
  EXPECT_TRUE(pipe.ReturnsWithoutAWriter([&] { names = ReadUsernames(boxes, pipe.WidePath()); }));
  EXPECT_EQ(names, Usernames{L"挑戦者"});
}

TEST(PlayerNames, FailedWriteKeepsTheOldFileAndTellsThePlayer) {
  testing::TempFolder folder;
  testing::FakeMessageBoxes boxes;
  // A folder stands at the file's path, so the write must fail.
  folder.Write("BLUsers.txt/keep", "old");  // a folder where the file should be
  std::wstring path = folder.WidePath() + kUsernamesFileName;
  Usernames names{L"Ann"};
  EXPECT_FALSE(PutUsernameFirst(names, L"Bob", boxes, path));
  // The move to the front stays in memory even though saving failed.
  EXPECT_EQ(names, (Usernames{L"Bob", L"Ann"}));
  ASSERT_EQ(boxes.shown.size(), 1u);
  // The one message box names the path that could not be written.
  EXPECT_NE(boxes.shown[0].text.find(path), std::wstring::npos);
  EXPECT_EQ(ReadWholeFile(path + L"/keep"), std::optional<std::string>("old"));
}

}  // namespace
}  // namespace brelio
