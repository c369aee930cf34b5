#pragma once

#include <optional>
#include <string>

namespace brelio {

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// Writes the bytes to a temporary file in the same folder and renames it over `path`,
// so a crash or a full disk never leaves a half-written file. On failure the old file
// is untouched and false is returned.
bool WriteFileAtomically(const std::wstring& path, const std::string& bytes);

bool FileExists(const std::wstring& path);

}  // namespace brelio
