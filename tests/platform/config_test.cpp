#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/config.h"
#include "platform/file_io.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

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
    EXPECT_TRUE(config->Flush());
  }
  auto again = OpenSettingsFile(path);
  EXPECT_EQ(again->GetString(L"Window Size", L"Rect", L""), L"0100 0050 1100 0850");
  EXPECT_EQ(again->GetString(L"Mydata", L"fontname", L""), L"ＭＳ ゴシック");
  EXPECT_EQ(again->GetInt(L"Mydata", L"count", 0), -12);
}

TEST(Config, DamagedOrUnwritableFilesLeaveDefaults) {
  testing::TempFolder folder;
  auto path = folder.Write("Brelio.ini", "\x01\x02 garbage [[[\n=oops\n[Mydata]\ncount=12abc\n");
  auto config = OpenSettingsFile(std::wstring(path.begin(), path.end()));
  EXPECT_EQ(config->GetInt(L"Mydata", L"count", 5), 5);

  testing::TempFolder readOnly;
  chmod(readOnly.Path().c_str(), 0500);
  auto blocked = OpenSettingsFile(readOnly.WidePath() + L"Brelio.ini");
  blocked->WriteInt(L"Mydata", L"count", 1);
  if (geteuid() != 0) {
    EXPECT_FALSE(blocked->Flush());  // root writes anywhere
  }
}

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
