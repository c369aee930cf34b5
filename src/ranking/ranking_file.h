#pragma once

// The ranking file "BLRank.txt" in the data folder: UTF-16 little-endian without a
// byte-order mark, CR LF line ends. After a first line "version(1)" every set that a
// group uses has a tag line "level N" (N = 100 x group + set + 1) and five entry lines
// "(score)name and date"; each group ends with "End of Ranking".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/ranking_table.h"
#include "platform/message_box.h"

namespace brelio {

constexpr const wchar_t* kRankingFileName = L"BLRank.txt";

// The data folder followed by the file name; empty without a data folder.
std::wstring RankingFilePath();

// The level number that names set `set` of group `group` in the file.
constexpr int RankingLevel(int group, int set) { return 100 * group + set + 1; }
// Sets that a group keeps in the file: 12 for the six-choice groups, 6 for the memory groups.
constexpr int RankingSetCount(int group) { return group % 2 == 0 ? 12 : 6; }

// The whole file text for `table`: every set that a group uses, in file order.
std::wstring FormatRankingText(const RankingTable& table);

// Reads one entry "(score)text" from `pos` into `record`. `sectionEnd` is where the
// current set's section ends, if it has an end. Returns the new reading position, or
// nothing when reading must stop.
std::optional<std::size_t> ParseRankingEntry(std::wstring_view text, std::size_t pos, RankRecord& record,
                                             std::optional<std::size_t> sectionEnd);

// Fills `table` from a file text. Places that the text does not reach keep their content.
void ReadRankingText(std::wstring_view text, RankingTable& table);

// Fills `table` from the file at `path`. A missing or unreadable file changes nothing and
// is not reported; running out of memory is reported through `boxes`.
void LoadRanking(MessageBoxes& boxes, RankingTable& table, const std::wstring& path);

// Writes the whole table to the file through a temporary file, so a failed write leaves
// the old file as it was. A failure is reported through `boxes` and gives false; an
// empty path (no data folder) writes nothing and reports nothing.
bool SaveRanking(const RankingTable& table, const std::wstring& path, MessageBoxes& boxes);

}  // namespace brelio
