#pragma once

#include <string>
#include <string_view>

namespace brelio {

// The per-user folder for the ranking, the player names and the speech file:
// ${XDG_DATA_HOME:-$HOME/.local/share}/Quillmere/ (with its trailing separator).
// Empty when neither names an absolute folder: the game then keeps no data rather than
// writing below the file system's root.
std::wstring DataFolder();

// A file of the data folder; empty when there is no data folder.
std::wstring DataFilePath(std::wstring_view fileName);

// The settings file: ${XDG_CONFIG_HOME:-$HOME/.config}/Quillmere/Brelio.ini; empty,
// like the data folder, without a home folder.
std::wstring SettingsFile();

// Makes sure the data folder exists. Every failure is ignored (the game then runs
// without saving its data files); the current directory is never changed.
int CreateDataFolder();

// Creates a folder and its parents; false when it does not exist afterwards.
bool MakeFolders(const std::wstring& folder);

}  // namespace brelio
