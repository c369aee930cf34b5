/*
 * Checks DeriveProgramFolder, which takes a program path and a separator character and returns the
 * folder to use, trimming Debug and Release build folders. Every example runs twice: once with
 * backslashes as written, and once through WithSlashes with '/', so the result must not depend on
 * which separator is used. The remaining tests check the order of the two cuts, the length limit,
 * and the folder found for the running process.
 */
#include <gtest/gtest.h>

#include "platform/program_folder.h"

namespace brelio {
namespace {

struct FolderCase {
  const wchar_t* program;
  const wchar_t* folder;
};

// Returns a copy of text with every backslash turned into a slash.
std::wstring WithSlashes(std::wstring text) {
  for (auto& c : text) {
    if (c == L'\\') c = L'/';
  }
  return text;
}

class ProgramFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolderTest, WindowsSeparator) {
  EXPECT_EQ(DeriveProgramFolder(GetParam().program, L'\\'), GetParam().folder);
}

TEST_P(ProgramFolderTest, PosixSeparator) {
  EXPECT_EQ(DeriveProgramFolder(WithSlashes(GetParam().program), L'/'), WithSlashes(GetParam().folder));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ProgramFolderTest,
    ::testing::Values(FolderCase{L"D:\\Games\\Play\\game.exe", L"D:\\Games\\Play\\"},
                      FolderCase{L"C:\\work\\game\\Debug\\game.exe", L"C:\\work\\game\\"},
                      FolderCase{L"C:\\work\\game\\Release\\game.exe", L"C:\\work\\game\\"},
                      FolderCase{L"C:\\Debugger\\game.exe", L"C:\\"},
                      FolderCase{L"C:\\Release\\x\\Debug\\game.exe", L"C:\\"},
                      FolderCase{L"C:\\debug\\Debug\\game.exe", L"C:\\debug\\"},
                      FolderCase{L"C:\\debug\\game.exe", L"C:\\"},
                      FolderCase{L"C:\\release\\game.exe", L"C:\\"},
                      FolderCase{L"game.exe", L""}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return "Example" + std::to_string(info.index); });

TEST(ProgramFolder, ReleaseCutFollowsTheDebugCut) {
  // After the Debug cut the folder is C:\Release\x\; the Release cut then leaves C:\.
  EXPECT_EQ(DeriveProgramFolder(L"C:\\Release\\x\\Debug\\game.exe", L'\\'), L"C:\\");
  EXPECT_EQ(DeriveProgramFolder(L"C:\\Release\\x\\game.exe", L'\\'), L"C:\\");
}

// A 600-character folder name must come back cut to no more than kProgramFolderMax characters.
TEST(ProgramFolder, KeepsAtMost511Characters) {
  std::wstring deep = L"/" + std::wstring(600, L'a') + L"/game";
  EXPECT_LE(DeriveProgramFolder(deep, L'/').size(), kProgramFolderMax);
}

// The folder of the running test binary must be found, and it must end in the POSIX separator.
TEST(ProgramFolder, ThisProcessEndsWithASeparator) {
  auto folder = ProgramFolderOfThisProcess();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), L'/');
}

}  // namespace
}  // namespace brelio
