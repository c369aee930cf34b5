/*
 * Derives the folder the game's files are looked up in from the program's own path. The path is
 * read from /proc/self/exe, decoded from UTF-8, and then trimmed to its folder and any
 * build-folder word.
 */
#include "platform/program_folder.h"

#include <unistd.h>

#include <array>

#include "platform/text_codec.h"

namespace brelio {

namespace {
void CutAtFirst(std::wstring& folder, const wchar_t* word, const wchar_t* fallback) {
  auto at = folder.find(word);
  if (at == std::wstring::npos) at = folder.find(fallback);
  if (at != std::wstring::npos) folder.resize(at);
}
}  // namespace

std::wstring DeriveProgramFolder(const std::wstring& programPath, wchar_t separator) {
  // The length is capped before searching, so a separator beyond kProgramFolderMax characters is
  // never found.
  std::wstring folder = programPath.substr(0, kProgramFolderMax);
  auto lastSeparator = folder.rfind(separator);
  if (lastSeparator == std::wstring::npos) return {};
  // For example, "/opt/game/Release/brelio" becomes "/opt/game/Release/", and the Release cut then
  // yields "/opt/game/".
  folder.resize(lastSeparator + 1);
  CutAtFirst(folder, L"Debug", L"debug");
  CutAtFirst(folder, L"Release", L"release");
  return folder;
}

std::wstring ProgramFolderOfThisProcess() {
  std::array<char, 4096> buffer{};
  // readlink writes no terminator and returns -1 on failure; the string is built from the returned
  // length instead.
  auto length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  return DeriveProgramFolder(Utf8ToWide(std::string(buffer.data(), static_cast<std::size_t>(length))), L'/');
}

}  // namespace brelio
