#pragma once

#include <string>

namespace brelio {

// The per-user folder for the ranking, the player names and the speech file:
// ${XDG_DATA_HOME:-$HOME/.local/share}/Quillmere/ (with its trailing separator).
std::wstring DataFolder();

// The settings file: ${XDG_CONFIG_HOME:-$HOME/.config}/Quillmere/Brelio.ini
std::wstring SettingsFile();

// Makes sure the data folder exists. Every failure is ignored (the game then runs
// without saving its data files); the current directory is never changed.
int CreateDataFolder();

// Creates a folder and its parents; false when it does not exist afterwards.
bool MakeFolders(const std::wstring& folder);

}  // namespace brelio
