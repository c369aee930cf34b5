/*
 * Checks ReadWholeFile and WriteFileAtomically against real files in a temporary folder. Reading
 * returns std::nullopt for a directory, a missing name, a named pipe or a file over the optional
 * size limit, while a symlink to a regular file is followed. Writing keeps an existing file's
 * permission bits and gives a new file the bits the umask leaves. An empty path fails. A save also
 * removes its target's leftover temporaries once they are old, but only those.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "support/named_pipe.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

// Gives the permission, setuid, setgid and sticky bits of path. The stat result is not checked, so
// a failed stat yields 0 from the zeroed struct.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(FileIo, ReadsOnlyRegularFilesWithinTheLimit) {
  testing::TempFolder folder;
  const std::string file = folder.Write("data.txt", "0123456789");
  std::filesystem::create_symlink(file, folder.Path() + "link.txt");
  std::filesystem::create_directory(folder.Path() + "folder.txt");
  EXPECT_EQ(ReadWholeFile(Utf8ToWide(file)), std::optional<std::string>("0123456789"));
  EXPECT_EQ(ReadWholeFile(folder.WidePath() + L"link.txt"), std::optional<std::string>("0123456789"));
  // The limit is inclusive: ten bytes pass a limit of 10 and are refused at 9.
  EXPECT_EQ(ReadWholeFile(Utf8ToWide(file), 10), std::optional<std::string>("0123456789"));
  EXPECT_EQ(ReadWholeFile(Utf8ToWide(file), 9), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.WidePath() + L"folder.txt"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.WidePath() + L"missing.txt"), std::nullopt);

  const testing::NamedPipe pipe(folder, "pipe.txt");
  std::optional<std::string> read{"not read"};
  // Opening a FIFO for reading blocks until a writer appears. ReturnsWithoutAWriter checks that
  // the read gives up instead, and the preset "not read" value proves that read was really
  // overwritten with nullopt.
  EXPECT_TRUE(pipe.ReturnsWithoutAWriter([&] { read = ReadWholeFile(pipe.WidePath()); }));
  EXPECT_EQ(read, std::nullopt);
}

TEST(FileIo, SavedFileKeepsItsModeAndANewOneFollowsTheUmask) {
  testing::TempFolder folder;
  const std::string kept = folder.Write("kept.txt", "old");
  chmod(kept.c_str(), 0600);
  ASSERT_TRUE(WriteFileAtomically(Utf8ToWide(kept), "new"));
  EXPECT_EQ(ReadWholeFile(Utf8ToWide(kept)), std::optional<std::string>("new"));
  EXPECT_EQ(ModeOf(kept), 0600u);

  // Umask 027 strips group write and every bit for others, so the new file is expected at 0640.
  // The old mask is restored before ASSERT_TRUE can leave the test early.
  const mode_t oldMask = umask(027);
  const std::string made = folder.Path() + "made.txt";
  const bool written = WriteFileAtomically(Utf8ToWide(made), "new");
  umask(oldMask);
  ASSERT_TRUE(written);
  EXPECT_EQ(ModeOf(made), 0640u);

  EXPECT_FALSE(WriteFileAtomically(L"", "nowhere"));
}

TEST(FileIo, ASaveRemovesTheTemporariesThatAnInterruptedSaveLeft) {
  testing::TempFolder folder;
  const std::string target = folder.Write("BLRank.txt", "old");
  // Writes a file, then sets its access and modification times to secondsAgo seconds before now.
  auto makeAged = [&](const std::string& name, int secondsAgo) {
    const std::string path = folder.Write(name, "partial");
    const timespec times[2] = {{std::time(nullptr) - secondsAgo, 0}, {std::time(nullptr) - secondsAgo, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
    return path;
  };
  // Only the hour-old temporary of this target may go. A fresh temporary of the same target, a
  // backup with another suffix and another file's temporary must all survive the save.
  const std::string stale = makeAged("BLRank.txt.tmp-a1B2c3", 3600);
  const std::string young = makeAged("BLRank.txt.tmp-d4E5f6", 0);  // another copy may be saving
  const std::string backup = makeAged("BLRank.txt.backup", 3600);  // the player's own
  const std::string otherFiles = makeAged("BLUsers.txt.tmp-a1B2c3", 3600);

  ASSERT_TRUE(WriteFileAtomically(Utf8ToWide(target), "new"));
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(young));
  EXPECT_TRUE(std::filesystem::exists(backup));
  EXPECT_TRUE(std::filesystem::exists(otherFiles));
  EXPECT_EQ(ReadWholeFile(Utf8ToWide(target)), std::optional<std::string>("new"));
}

}  // namespace
}  // namespace brelio
