#include "ranking/ranking_file.h"

#include <new>
#include <vector>

#include "platform/data_paths.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/whole_number.h"

namespace brelio {

namespace {

constexpr std::wstring_view kGroupEnd = L"End of Ranking";

std::wstring LevelTag(int level) { return L"level " + std::to_wstring(level); }

bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }

// For every character of the text, whether it stands in an entry line "(score)text".
// Worked out once in one pass, so looking for tags stays linear in the file's length
// however long its lines are.
std::vector<bool> EntryLineMarks(std::wstring_view text) {
  std::vector<bool> marks(text.size());
  bool lineStart = true;
  bool entryLine = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLineBreak(text[i])) {
      lineStart = true;
      continue;
    }
    if (lineStart) entryLine = text[i] == L'(';
    lineStart = false;
    marks[i] = entryLine;
  }
  return marks;
}

// The first occurrence of `tag` at or after `from` that does not stand inside an entry
// line: a player's name such as "level 7" must not move or end another set's section.
std::optional<std::size_t> FindTag(std::wstring_view text, const std::vector<bool>& entryLine, std::wstring_view tag,
                                   std::size_t from) {
  for (std::size_t pos = text.find(tag, from); pos != std::wstring_view::npos; pos = text.find(tag, pos + 1)) {
    if (!entryLine[pos]) return pos;
  }
  return std::nullopt;
}

void Empty(RankRecord& record) {
  record.score = 0;
  record.nameAndDate.clear();
}

// ParseRankingEntry with the position of the text's last "(" worked out by the caller
// (npos when there is none), so that no entry looks further than its own section.
std::optional<std::size_t> ParseEntry(std::wstring_view text, std::size_t pos, RankRecord& record,
                                      std::optional<std::size_t> sectionEnd, std::size_t lastOpen) {
  if (lastOpen == std::wstring_view::npos || lastOpen < pos) {
    Empty(record);
    return std::nullopt;
  }
  std::size_t open = text.substr(0, sectionEnd ? *sectionEnd : text.size()).find(L'(', pos);
  if (open == std::wstring_view::npos) {
    // The set's section ended early: its remaining places are empty.
    Empty(record);
    return *sectionEnd;
  }
  record.score = ReadLeadingNumber(text.substr(open + 1)).value;
  std::size_t close = text.find(L')', open + 1);
  if (close == std::wstring_view::npos) {
    record.nameAndDate.clear();
    return std::nullopt;
  }
  std::size_t lineEnd = text.find_first_of(L"\r\n", close + 1);
  if (lineEnd == std::wstring_view::npos) lineEnd = text.size();
  // Longer texts than the field holds are cut to it.
  record.nameAndDate = std::wstring(text.substr(close + 1, std::min(lineEnd - close - 1, kRankTextMax)));
  return lineEnd;
}

}  // namespace

std::wstring RankingFilePath() { return DataFilePath(kRankingFileName); }

std::wstring FormatRankingText(const RankingTable& table) {
  std::wstring text = L"version(1)\r\n";
  for (int g = 0; g < kRankingGroups; ++g) {
    for (int s = 0; s < RankingSetCount(g); ++s) {
      text += LevelTag(RankingLevel(g, s)) + L"\r\n";
      for (const RankRecord& record : table[g][s]) {
        text += L"(" + std::to_wstring(record.score) + L")";
        text += std::wstring_view(record.nameAndDate).substr(0, kRankTextMax);
        text += L"\r\n";
      }
    }
    text += kGroupEnd;
    text += L"\r\n";
  }
  return text;
}

std::optional<std::size_t> ParseRankingEntry(std::wstring_view text, std::size_t pos, RankRecord& record,
                                             std::optional<std::size_t> sectionEnd) {
  return ParseEntry(text, pos, record, sectionEnd, text.rfind(L'('));
}

void ReadRankingText(std::wstring_view text, RankingTable& table) {
  // The text ends at a zero code unit, as a zero-terminated text would.
  text = text.substr(0, text.find(L'\0'));
  const std::vector<bool> entryLine = EntryLineMarks(text);
  const std::size_t lastOpen = text.rfind(L'(');
  std::size_t cursor = 0;
  for (int g = 0; g < kRankingGroups; ++g) {
    for (int s = 0; s < RankingSetCount(g); ++s) {
      int level = RankingLevel(g, s);
      std::optional<std::size_t> tag = FindTag(text, entryLine, LevelTag(level), cursor);
      if (!tag) return;
      bool lastOfGroup = s == RankingSetCount(g) - 1;
      std::optional<std::size_t> sectionEnd =
          lastOfGroup ? FindTag(text, entryLine, kGroupEnd, cursor) : FindTag(text, entryLine, LevelTag(level + 1), cursor);
      cursor = *tag;
      for (RankRecord& record : table[g][s]) {
        std::optional<std::size_t> next = ParseEntry(text, cursor, record, sectionEnd, lastOpen);
        if (!next) return;
        cursor = *next;
      }
    }
  }
}

void LoadRanking(MessageBoxes& boxes, RankingTable& table, const std::wstring& path) {
  try {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return;
    ReadRankingText(Utf16leToWide(*bytes), table);
  } catch (const std::bad_alloc&) {
    boxes.Show(path + L"\r\n\r\nファイルが読めません", L"", kMbOk);
  }
}

bool SaveRanking(const RankingTable& table, const std::wstring& path, MessageBoxes& boxes) {
  if (path.empty()) return false;  // no data folder: the player was told at start-up
  if (WriteFileAtomically(path, WideToUtf16le(FormatRankingText(table)))) return true;
  boxes.Show(path + L"\r\n\r\nランキングを保存できませんでした。\r\n前に保存したランキングはそのまま残っています。", L"",
             kMbOk | kMbIconExclamation);
  return false;
}

}  // namespace brelio
