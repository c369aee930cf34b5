/*
 * Checks the settings file behind OpenSettingsFile: values kept across reopening, damaged lines
 * skipped without assertions, a flush that rewrites only the entries its own configuration wrote,
 * and a file too large to read left untouched. It also checks the memory-only configuration given
 * for an empty path, and MemoryConfig's record of write order, which the settings tests rely on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/config.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "support/temp_folder.h"
#include "support/wx_assertions.h"

namespace brelio {
namespace {

// The file lies in a subfolder of the temporary folder, and absent entries give back the defaults
// passed in.
TEST(Config, FileKeepsSectionsWithBlanksAndJapaneseValues) {
  testing::TempFolder folder;
  std::wstring path = folder.WidePath() + L"sub/Brelio.ini";
  {
    auto config = OpenSettingsFile(path);
    EXPECT_EQ(config->GetInt(L"Mydata", L"data", 7), 7);
    EXPECT_EQ(config->GetString(L"Window Size", L"Rect", L"none"), L"none");
    config->WriteString(L"Window Size", L"Rect", L"0100 0050 1100 0850");
    config->WriteString(L"Mydata", L"fontname", L"ＭＳ ゴシック");
    config->WriteInt(L"Mydata", L"count", -12);
    // Flush must report success for the values to be on disk before the file is opened again.
    EXPECT_TRUE(config->Flush());
  }
  auto again = OpenSettingsFile(path);
  EXPECT_EQ(again->GetString(L"Window Size", L"Rect", L""), L"0100 0050 1100 0850");
  EXPECT_EQ(again->GetString(L"Mydata", L"fontname", L""), L"ＭＳ ゴシック");
  EXPECT_EQ(again->GetInt(L"Mydata", L"count", 0), -12);
}

TEST(Config, DamagedOrUnwritableFilesLeaveDefaults) {
  testing::TempFolder folder;
  // Damaged text around the one good header must not stop loading. count=12abc is not a whole
  // number, so GetInt returns the default.
  auto path = folder.Write("Brelio.ini", "\x01\x02 garbage [[[\n=oops\n[Mydata]\ncount=12abc\n");
  auto config = OpenSettingsFile(std::wstring(path.begin(), path.end()));
  EXPECT_EQ(config->GetInt(L"Mydata", L"count", 5), 5);

  testing::TempFolder readOnly;
  // A folder without write permission for its owner makes the flush fail. A root user can still
  // write there, so the check is skipped in that case.
  chmod(readOnly.Path().c_str(), 0500);
  auto blocked = OpenSettingsFile(readOnly.WidePath() + L"Brelio.ini");
  blocked->WriteInt(L"Mydata", L"count", 1);
  if (geteuid() != 0) {
    EXPECT_FALSE(blocked->Flush());  // root writes anywhere
  }
}

// Each case is a file text plus the three values that must be read back, or null for an entry that
// must read as absent.
TEST(Config, DamagedLinesAreSkippedAndEverythingElseIsKept) {
  struct Case {
    const char* name;
    std::string text;
    const wchar_t* data;      // Mydata/data, or null when it must read as absent
    const wchar_t* fontname;  // Mydata/fontname, likewise
    const wchar_t* rect;      // Window Size/Rect, likewise
  };
  const std::string good = "[Window Size]\nRect=0100 0050 1100 0850\n[Mydata]\ndata=3 0\nfontname=ＭＳ ゴシック\n";
  // As the cases show, section names match without regard to letter case and a section opened
  // twice is merged. Lines without a name, or with a path in the name, are dropped, and a broken
  // header hides the entries under it. A leading byte-order mark and CR LF line ends are accepted.
  const Case cases[] = {
      {"a good file", good, L"3 0", L"ＭＳ ゴシック", L"0100 0050 1100 0850"},
      {"a section opened twice",
       "[Mydata]\ndata=3 0\n[Window Size]\nRect=0100 0050 1100 0850\n[Mydata]\nfontname=X\n", L"3 0", L"X",
       L"0100 0050 1100 0850"},
      {"the same section in other letters", "[Mydata]\ndata=3 0\n[MYDATA]\nfontname=X\n", L"3 0", L"X", nullptr},
      {"an entry without a name", "=x\n" + good + "=y\n", L"3 0", L"ＭＳ ゴシック", L"0100 0050 1100 0850"},
      {"the same sub-section twice", "[a/b]\nk=1\n[a/b]\nj=2\n" + good, L"3 0", L"ＭＳ ゴシック",
       L"0100 0050 1100 0850"},
      {"a broken header hides what stands under it",
       "[Window Size]\nRect=0100 0050 1100 0850\n[Mydata\ndata=9 9\n[]\nfontname=Y\n", nullptr, nullptr,
       L"0100 0050 1100 0850"},
      {"names that are only blanks or a lock mark", "[\\ ]\nq=1\n" + good + "\\ =1\n!=2\n", L"3 0",
       L"ＭＳ ゴシック", L"0100 0050 1100 0850"},
      {"lines without a value", "garbage\n\x01\x02 [[[\n" + good + "\\\n", L"3 0", L"ＭＳ ゴシック",
       L"0100 0050 1100 0850"},
      {"a byte-order mark and CR LF", "\xEF\xBB\xBF[Mydata]\r\ndata=3 0\r\n", L"3 0", nullptr, nullptr},
      {"a path for a name", "[Mydata]\n../data=1\nWindow Size/Rect=1\ndata=3 0\n[../x]\nq=1\n", L"3 0",
       nullptr, nullptr},
  };
  // Collects assertions raised while the file is read or written; Failed() lists them and Clear()
  // empties the list between checks.
  testing::WxAssertions assertions;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const std::wstring path = Utf8ToWide(folder.Write("Brelio.ini", c.text));
    auto config = OpenSettingsFile(path);
    auto expect = [&](const wchar_t* section, const wchar_t* entry, const wchar_t* value) {
      EXPECT_EQ(config->GetString(section, entry, L"(absent)"), value != nullptr ? value : L"(absent)") << entry;
    };
    expect(L"Mydata", L"data", c.data);
    expect(L"Mydata", L"fontname", c.fontname);
    expect(L"Window Size", L"Rect", c.rect);
    // The message calls front() only when the check fails, that is, only when the list is not
    // empty.
    EXPECT_TRUE(testing::WxAssertions::Failed().empty()) << testing::WxAssertions::Failed().front();
    testing::WxAssertions::Clear();

    // Writing keeps what was read, and gives a file that reads back the same.
    config->WriteString(L"Mydata", L"extra", L"1");
    // Flushing a configuration read from damaged text must succeed, and the reread keeps data as
    // it was first read.
    ASSERT_TRUE(config->Flush());
    auto again = OpenSettingsFile(path);
    EXPECT_EQ(again->GetString(L"Mydata", L"data", L"(absent)"), c.data != nullptr ? c.data : L"(absent)");
    EXPECT_EQ(again->GetInt(L"Mydata", L"extra", 0), 1);
    EXPECT_TRUE(testing::WxAssertions::Failed().empty()) << testing::WxAssertions::Failed().front();
    testing::WxAssertions::Clear();
  }
}

// The game's configuration was loaded before the password changed, yet its flush keeps the newer
// password because it writes only the entry the game changed.
TEST(Config, AFlushChangesOnlyTheValuesItsOwnerWrote) {
  testing::TempFolder folder;
  const std::wstring path = folder.WidePath() + L"Brelio.ini";
  {
    auto first = OpenSettingsFile(path);
    first->WriteString(L"Mydata", L"DeletionPassword", L"old");
    first->WriteString(L"Mydata", L"data", L"1 1");
    ASSERT_TRUE(first->Flush());
  }
  auto game = OpenSettingsFile(path);  // read at start-up
  {
    auto command = OpenSettingsFile(path);  // the owner's password command, meanwhile
    command->WriteString(L"Mydata", L"DeletionPassword", L"new");
    ASSERT_TRUE(command->Flush());
  }
  game->WriteString(L"Mydata", L"data", L"3 0");  // the game's exit
  ASSERT_TRUE(game->Flush());

  auto after = OpenSettingsFile(path);
  EXPECT_EQ(after->GetString(L"Mydata", L"DeletionPassword", L""), L"new");
  EXPECT_EQ(after->GetString(L"Mydata", L"data", L""), L"3 0");
}

TEST(Config, AFileThatCannotBeReadIsNotReplaced) {
  testing::TempFolder folder;
  // A value of 1 << 20 digits makes the file unreadable to the configuration, so the value reads
  // as absent.
  const std::string path = folder.Write("Brelio.ini", "[Mydata]\ndata=" + std::string(1 << 20, '1') + "\n");
  auto config = OpenSettingsFile(Utf8ToWide(path));
  EXPECT_EQ(config->GetString(L"Mydata", L"data", L"(absent)"), L"(absent)");
  config->WriteString(L"Mydata", L"data", L"3 0");
  EXPECT_FALSE(config->Flush());
  // The file keeps its size: 9 bytes for the header line, 5 for data= and 1 line end, 15 in all,
  // plus the digits.
  EXPECT_EQ(ReadWholeFile(Utf8ToWide(path))->size(), std::size_t{(1 << 20) + 15});
}

TEST(Config, WithoutAFileTheSettingsLiveInMemory) {
  // An empty path gives a configuration held only in memory; writes and flushes succeed, and reads
  // return what was written.
  auto config = OpenSettingsFile(L"");
  EXPECT_TRUE(config->WriteString(L"Mydata", L"data", L"3 0"));
  EXPECT_TRUE(config->Flush());
  EXPECT_EQ(config->GetString(L"Mydata", L"data", L""), L"3 0");
}

// WriteOrder lists each write as section/entry, and a text value that is not a number reads
// through GetInt as the default.
TEST(Config, MemoryConfigRemembersWriteOrder) {
  MemoryConfig config;
  config.WriteString(L"Window Size", L"Rect", L"x");
  config.WriteInt(L"Mydata", L"data", 3);
  EXPECT_EQ(config.GetInt(L"Mydata", L"data", 0), 3);
  EXPECT_EQ(config.GetInt(L"Window Size", L"Rect", 9), 9);
  EXPECT_EQ(config.WriteOrder(), (std::vector<std::wstring>{L"Window Size/Rect", L"Mydata/data"}));
}

}  // namespace
}  // namespace brelio
