#include "ranking/ranking_file.h"

#include <new>

#include "platform/data_paths.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/whole_number.h"

namespace brelio {

namespace {

constexpr std::wstring_view kGroupEnd = L"End of Ranking";

std::wstring LevelTag(int level) { return L"level " + std::to_wstring(level); }

// Where the line holding `pos` begins.
std::size_t LineStart(std::wstring_view text, std::size_t pos) {
  std::size_t lineBreak = text.find_last_of(L"\r\n", pos == 0 ? 0 : pos - 1);
  if (pos == 0 || lineBreak == std::wstring_view::npos) return 0;
  return lineBreak + 1;
}

// The first occurrence of `tag` at or after `from` that does not stand inside an entry
// line: a player's name such as "level 7" must not move or end another set's section.
std::optional<std::size_t> FindTag(std::wstring_view text, std::wstring_view tag, std::size_t from) {
  for (std::size_t pos = text.find(tag, from); pos != std::wstring_view::npos; pos = text.find(tag, pos + 1)) {
    if (text[LineStart(text, pos)] != L'(') return pos;
  }
  return std::nullopt;
}

void Empty(RankRecord& record) {
  record.score = 0;
  record.nameAndDate.clear();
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
  std::size_t open = text.find(L'(', pos);
  if (open == std::wstring_view::npos) {
    Empty(record);
    return std::nullopt;
  }
  if (sectionEnd && open > *sectionEnd) {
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

void ReadRankingText(std::wstring_view text, RankingTable& table) {
  // The text ends at a zero code unit, as a zero-terminated text would.
  text = text.substr(0, text.find(L'\0'));
  std::size_t cursor = 0;
  for (int g = 0; g < kRankingGroups; ++g) {
    for (int s = 0; s < RankingSetCount(g); ++s) {
      int level = RankingLevel(g, s);
      std::optional<std::size_t> tag = FindTag(text, LevelTag(level), cursor);
      if (!tag) return;
      bool lastOfGroup = s == RankingSetCount(g) - 1;
      std::optional<std::size_t> sectionEnd =
          lastOfGroup ? FindTag(text, kGroupEnd, cursor) : FindTag(text, LevelTag(level + 1), cursor);
      cursor = *tag;
      for (RankRecord& record : table[g][s]) {
        std::optional<std::size_t> next = ParseRankingEntry(text, cursor, record, sectionEnd);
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
