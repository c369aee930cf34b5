#pragma once

#include <optional>
#include <string>

namespace talvox {

// The speech request at a wide-character path: the bytes of the file up to its
// terminating NUL (or its end). Nothing comes back for a null or unencodable path, a
// file that is missing, unreadable or not a regular file (a pipe would block the
// caller), or one larger than any request the game writes.
std::optional<std::string> ReadRequestFile(const wchar_t* path);

}  // namespace talvox
