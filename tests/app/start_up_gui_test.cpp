// Start-up of the real program on its own settings and data folders.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "app/brelio_app.h"
#include "platform/config.h"
#include "platform/data_paths.h"
#include "platform/text_codec.h"
#include "ranking/deletion_password.h"
#include "support/message_dialog_answer.h"
#include "support/running_game.h"

namespace brelio {
namespace {

using testing::RunningGame;

// Whether a file exists, and when it last changed.
std::pair<bool, long> FileState(const std::string& path) {
  struct stat info {};
  const bool exists = stat(path.c_str(), &info) == 0;
  return {exists, exists ? static_cast<long>(info.st_mtim.tv_sec * 1000000000L + info.st_mtim.tv_nsec) : 0L};
}

TEST(StartUp, TheNoticeNamesOnlyWhatHasNoFolder) {
  EXPECT_EQ(NoHomeFolderNotice(true, true), nullptr);
  const std::wstring settingsOnly = NoHomeFolderNotice(true, false);
  const std::wstring dataOnly = NoHomeFolderNotice(false, true);
  EXPECT_NE(settingsOnly.find(L"設定"), std::wstring::npos);
  EXPECT_EQ(settingsOnly.find(L"ランキング"), std::wstring::npos);
  EXPECT_NE(dataOnly.find(L"ランキング"), std::wstring::npos);
  EXPECT_EQ(dataOnly.find(L"設定"), std::wstring::npos);
}

TEST(StartUp, WithoutAHomeFolderTheGameSaysSoAndKeepsNothing) {
  const std::string home = std::getenv("HOME");
  const char* places[] = {"/.config/Quillmere/Brelio.ini", "/.local/share/Quillmere/BLRank.txt", "BLRank.txt"};
  std::pair<bool, long> before[3];
  for (int i = 0; i < 3; ++i) before[i] = FileState(places[i]);
  {
    RunningGame game;  // its folders are set, and taken away again before it starts
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    testing::MessageDialogAnswer answer;
    game.Restart();
    ASSERT_NE(game.frame, nullptr);
    ASSERT_EQ(answer.texts.size(), 1u);
    EXPECT_EQ(answer.texts[0], WideToUtf8(NoHomeFolderNotice(false, false)));
    game.frame->Session().MarkRankingChanged();
    game.Close();
    EXPECT_EQ(answer.texts.size(), 1u);  // nothing more to say at the end
  }
  setenv("HOME", home.c_str(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FileState(places[i]), before[i]) << places[i];
}

TEST(StartUp, APasswordSetWhileTheGameRunsOutlivesTheGamesExit) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  {
    // What "brelio --set-deletion-password" does, from another process.
    auto settings = OpenSettingsFile(SettingsFile());
    ASSERT_TRUE(SetDeletionPassword(*settings, L"KUMOTSU"));
  }
  game.Close();
  auto settings = OpenSettingsFile(SettingsFile());
  EXPECT_TRUE(CheckDeletionPassword(*settings, L"KUMOTSU"));
  EXPECT_FALSE(CheckDeletionPassword(*settings, L"TSUBAKI"));
  EXPECT_FALSE(settings->GetString(L"Mydata", L"data", L"").empty());  // the game's own values are there too
}

}  // namespace
}  // namespace brelio
