/*
 * Checks where the data folder and the settings file are placed: under XDG_DATA_HOME and
 * XDG_CONFIG_HOME when those hold absolute paths, otherwise under HOME in .local/share and
 * .config, and nowhere when no absolute base is left. Most tests open a ScopedXdgFolders, and
 * build their expected paths from its Data and Config folders. The last two tests check that
 * CreateDataFolder returns 1 whether it makes the folder, finds it already there or cannot make
 * it, and that it leaves the working directory as it found it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/data_paths.h"
#include "platform/text_codec.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

TEST(DataPaths, FollowTheXdgFolders) {
  testing::ScopedXdgFolders xdg;
  EXPECT_EQ(DataFolder(), xdg.Data().WidePath() + L"Quillmere/");
  EXPECT_EQ(SettingsFile(), xdg.Config().WidePath() + L"Quillmere/Brelio.ini");
}

TEST(DataPaths, FallBackToHomeWhenUnset) {
  testing::ScopedXdgFolders xdg;
  unsetenv("XDG_DATA_HOME");
  // A relative XDG_CONFIG_HOME is treated like an unset one, so the settings file falls back under
  // HOME, just as the data folder does for the unset XDG_DATA_HOME.
  setenv("XDG_CONFIG_HOME", "relative/not/allowed", 1);
  std::wstring home = Utf8ToWide(getenv("HOME"));
  EXPECT_EQ(DataFolder(), home + L"/.local/share/Quillmere/");
  EXPECT_EQ(SettingsFile(), home + L"/.config/Quillmere/Brelio.ini");
}

TEST(DataPaths, WithoutAHomeFolderThereIsNoPlaceForSettingsOrData) {
  testing::ScopedXdgFolders xdg;
  // HOME is copied into a std::string because the loop overwrites it and the last line puts it
  // back.
  const std::string oldHome = getenv("HOME");
  struct Case {
    const char* home;  // null: unset
    const char* dataHome;
    bool hasData;
    bool hasSettings;
  };
  // HOME unset, empty or relative gives no settings in every row, because XDG_CONFIG_HOME is
  // always unset. The fourth row shows that an absolute XDG_DATA_HOME alone is enough for data but
  // not for settings.
  const Case cases[] = {
      {nullptr, nullptr, false, false},
      {"", nullptr, false, false},
      {"relative/home", nullptr, false, false},
      {nullptr, "/tmp/brelio-data", true, false},
      {"/home/player", nullptr, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home != nullptr ? c.home : "(unset)");
    if (c.home != nullptr) setenv("HOME", c.home, 1);
    else unsetenv("HOME");
    if (c.dataHome != nullptr) setenv("XDG_DATA_HOME", c.dataHome, 1);
    else unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(!DataFolder().empty(), c.hasData) << WideToUtf8(DataFolder());
    // DataFilePath has to agree with DataFolder: it is empty exactly when there is no folder to
    // put the file in.
    EXPECT_EQ(!DataFilePath(L"BLRank.txt").empty(), c.hasData);
    EXPECT_EQ(!SettingsFile().empty(), c.hasSettings) << WideToUtf8(SettingsFile());
  }
  setenv("HOME", oldHome.c_str(), 1);
}

TEST(DataPaths, CreateDataFolderMakesItAndKeepsTheCurrentDirectory) {
  testing::ScopedXdgFolders xdg;
  auto before = std::filesystem::current_path();
  EXPECT_EQ(CreateDataFolder(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(WideToUtf8(DataFolder())));
  EXPECT_EQ(CreateDataFolder(), 1);  // already there: still fine
  EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(DataPaths, AFolderThatCannotBeCreatedIsIgnored) {
  testing::TempFolder blocked;
  blocked.Write("file", "x");
  // A regular file sits where the data folder's parent should be, so the folder cannot be made.
  // CreateDataFolder still returns 1, and no directory appears.
  setenv("XDG_DATA_HOME", (blocked.Path() + "file").c_str(), 1);  // a file where a folder should be
  auto before = std::filesystem::current_path();
  EXPECT_EQ(CreateDataFolder(), 1);
  EXPECT_FALSE(std::filesystem::is_directory(WideToUtf8(DataFolder())));
  EXPECT_EQ(std::filesystem::current_path(), before);
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace brelio
