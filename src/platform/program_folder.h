#pragma once

#include <string>

namespace brelio {

// Longest program folder kept (characters, without the terminator).
constexpr std::size_t kProgramFolderMax = 511;

// The folder of a program file, with its trailing separator, cut at the first "Debug"
// (or "debug" when "Debug" is absent) and then at the first "Release" (or "release"),
// wherever the word stands, so that a program run from its build folder finds the
// files that ship beside the project's program folder.
std::wstring DeriveProgramFolder(const std::wstring& programPath, wchar_t separator);

// The program folder of this process, from /proc/self/exe.
std::wstring ProgramFolderOfThisProcess();

}  // namespace brelio
