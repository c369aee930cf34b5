#pragma once

// The names players have entered in the ranking dialog, most recently used first, kept
// in "BLUsers.txt" in the data folder: UTF-8 text with CR LF line ends, a first line
// "usernames(1)", one name a line and a last line "End of Usernames". A player named
// "End of Usernames" is written with a tab after the name, so the line does not end the list.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box.h"

namespace brelio {

constexpr const wchar_t* kUsernamesFileName = L"BLUsers.txt";
// The name offered while no name has been remembered.
constexpr const wchar_t* kDefaultUsername = L"挑戦者";
constexpr std::size_t kMaxUsernames = 16;
// Characters a remembered name keeps at most.
constexpr std::size_t kUsernameMax = 255;

// Entry 0 is the most recently used name.
using Usernames = std::vector<std::wstring>;

// The data folder followed by the file name; empty without a data folder.
std::wstring UsernamesFilePath();

// The name without control characters (line ends, tabs): both data files that hold
// names are line-based.
std::wstring CleanPlayerName(std::wstring_view name);

// Copies one line (at most kUsernameMax characters) from `pos` into `line` and returns
// the position after the line breaks that follow it.
std::size_t ReadLine(std::wstring_view text, std::size_t pos, std::wstring& line);

// The names of a file text: the first line is skipped, blank lines give no name, reading
// ends at "End of Usernames" or after sixteen names.
Usernames ParseUsernames(std::wstring_view text);
std::wstring FormatUsernames(const Usernames& names);

// The list from the file; just the default name when there is no readable file.
Usernames ReadUsernames(MessageBoxes& boxes, const std::wstring& path = UsernamesFilePath());

// Writes the list through a temporary file, so a failed write leaves the old file as it
// was. A failure is reported through `boxes` and gives false; an empty path (no data
// folder) writes nothing and reports nothing.
bool WriteUsernames(const Usernames& names, MessageBoxes& boxes, const std::wstring& path = UsernamesFilePath());

// Moves `name` (cleaned) to the front of the list, adding it when it is new and dropping
// the least recently used name from a full list, then writes the file.
bool PutUsernameFirst(Usernames& names, std::wstring_view name, MessageBoxes& boxes,
                      const std::wstring& path = UsernamesFilePath());

}  // namespace brelio
