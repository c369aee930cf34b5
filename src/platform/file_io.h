#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace brelio {

// Larger than any file the game reads or writes: a data file past it is damaged or
// hostile, and is refused unread.
constexpr std::size_t kMaxDataFileBytes = std::size_t{8} << 20;

// The whole file as bytes, or nothing when it cannot be read, is no regular file (a
// named pipe would block the game, a device would never end) or holds more than
// `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::wstring& path, std::size_t maxBytes = kMaxDataFileBytes);

// Writes the bytes to a temporary file in the same folder and renames it over `path`,
// so a crash or a full disk never leaves a half-written file. The file keeps the
// permissions it had (a new one gets those the umask allows), the folder is synced after
// the rename, and temporaries that an interrupted save left behind are removed. On
// failure the old file is untouched and false is returned; an empty path writes nothing.
bool WriteFileAtomically(const std::wstring& path, const std::string& bytes);

// Writes the bytes to a file created afresh at `path`, readable and writable by this
// user only. Whatever stood at the path first is removed, a symbolic link as a link:
// it is never followed, so a link placed there cannot send the bytes elsewhere. When
// the path cannot be cleared or the file cannot be written whole, nothing of ours is
// left there and false is returned.
bool WriteFreshPrivateFile(const std::wstring& path, const std::string& bytes);

// Removes a file or a symbolic link (never what the link points at).
bool RemoveFile(const std::wstring& path);

bool FileExists(const std::wstring& path);

}  // namespace brelio
