#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvox {

// Runs a program (argv[0] is its absolute path) with `input` on its standard input and
// returns what it wrote on its standard output. Nothing comes back when it cannot be
// started, ends other than with status 0, writes more than `outputLimit` bytes or is
// still running after `timeout`; it is killed in the last two cases. Its error output
// is thrown away. The caller's signals, locale and files are left alone.
std::optional<std::string> RunProgram(const std::vector<std::string>& argv, std::string_view input,
                                      std::chrono::milliseconds timeout, std::size_t outputLimit);

}  // namespace talvox
