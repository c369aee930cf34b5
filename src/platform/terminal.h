#pragma once

#include <optional>
#include <string>

namespace brelio {

// Reads one line from the standard input without its line end. From a terminal it
// first shows `prompt` on the standard error and keeps the typed text off the screen;
// from a pipe or a file it reads the line as it comes. Nothing at the end of the input.
std::optional<std::string> ReadSecretLine(const std::string& prompt);

}  // namespace brelio
