/*
 * Reads, writes and reorders the remembered player names. ReadUsernames decodes the file and hands
 * it to ParseUsernames, which takes names line by line through ReadLine. PutUsernameFirst reorders
 * the caller's list in place and then saves it through WriteUsernames and FormatUsernames. The
 * list stays reordered even when the write fails.
 */
#include "ranking/player_names.h"

#include <algorithm>
#include <new>
#include <optional>

#include "platform/data_paths.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

namespace brelio {

namespace {
constexpr std::wstring_view kFirstLine = L"usernames(1)";
constexpr std::wstring_view kLastLine = L"End of Usernames";
// A player may well be called "End of Usernames". Such a name is written with this
// after it, which no name holds (names keep no control characters), so the line does
// not end the list; reading takes it off again.
constexpr wchar_t kNotTheEnd = L'\t';

bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }
// This covers the C0 controls, DEL and the C1 range 0x80 to 0x9F.
bool IsControl(wchar_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

std::size_t SkipLineBreaks(std::wstring_view text, std::size_t pos) {
  while (pos < text.size() && IsLineBreak(text[pos])) ++pos;
  return pos;
}
}  // namespace

std::wstring UsernamesFilePath() { return DataFilePath(kUsernamesFileName); }

std::wstring CleanPlayerName(std::wstring_view name) {
  std::wstring clean;
  std::copy_if(name.begin(), name.end(), std::back_inserter(clean), [](wchar_t c) { return !IsControl(c); });
  return clean;
}

std::size_t ReadLine(std::wstring_view text, std::size_t pos, std::wstring& line) {
  line.clear();
  while (pos < text.size() && !IsLineBreak(text[pos]) && line.size() < kUsernameMax) line += text[pos++];
  // A run of CR and LF is skipped at once, which is why blank lines give no name.
  return SkipLineBreaks(text, pos);
}

Usernames ParseUsernames(std::wstring_view text) {
  // The text ends at a zero character, as a zero-terminated text would.
  text = text.substr(0, text.find(L'\0'));
  std::size_t firstBreak = text.find(L'\n');
  // The first line is skipped whatever it says. Text with no LF gives no names.
  std::size_t pos = SkipLineBreaks(text, firstBreak == std::wstring_view::npos ? text.size() : firstBreak);
  Usernames names;
  std::wstring line;
  while (pos < text.size() && names.size() < kMaxUsernames) {
    pos = ReadLine(text, pos, line);
    if (line == kLastLine) break;
    // "End of Usernames" followed by a tab is read back as the plain name.
    if (line.size() == kLastLine.size() + 1 && line.back() == kNotTheEnd && line.starts_with(kLastLine)) line.pop_back();
    names.push_back(line);
  }
  return names;
}

std::wstring FormatUsernames(const Usernames& names) {
  std::wstring text(kFirstLine);
  text += L"\r\n";
  for (const auto& name : names) {
    text += name;
    if (name == kLastLine) text += kNotTheEnd;
    text += L"\r\n";
  }
  text += kLastLine;
  text += L"\r\n";
  return text;
}

Usernames ReadUsernames(MessageBoxes& boxes, const std::wstring& path) {
  try {
    std::optional<std::string> bytes = ReadWholeFile(path);
    // A missing file gives the default name. Running out of memory reports the problem and gives
    // an empty list.
    if (!bytes) return {kDefaultUsername};
    return ParseUsernames(Utf8ToWide(*bytes));
  } catch (const std::bad_alloc&) {
    boxes.Show(path + L"\r\n\r\nファイルが読めません", L"", kMbOk);
    return {};
  }
}

bool WriteUsernames(const Usernames& names, MessageBoxes& boxes, const std::wstring& path) {
  if (path.empty()) return false;  // no data folder: the player was told at start-up
  if (WriteFileAtomically(path, WideToUtf8(FormatUsernames(names)))) return true;
  boxes.Show(path + L"\r\n\r\n名前の一覧を保存できませんでした。\r\n前に保存した一覧はそのまま残っています。", L"",
             kMbOk | kMbIconExclamation);
  return false;
}

bool PutUsernameFirst(Usernames& names, std::wstring_view name, MessageBoxes& boxes, const std::wstring& path) {
  // The name is cut at the same length as ReadLine's, so a name read back from the file still
  // finds itself.
  std::wstring clean = CleanPlayerName(name).substr(0, kUsernameMax);
  auto found = std::find(names.begin(), names.end(), clean);
  if (found != names.end()) {
    // Only the entries before the found name move down: ["A","B","C"] with "C" gives
    // ["C","A","B"].
    std::rotate(names.begin(), found, found + 1);
  } else {
    names.insert(names.begin(), clean);
    // A seventeenth name drops the last one, which is the least recently used.
    if (names.size() > kMaxUsernames) names.resize(kMaxUsernames);
  }
  return WriteUsernames(names, boxes, path);
}

}  // namespace brelio
