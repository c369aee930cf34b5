#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvox::testing {

// Sets (or, with nullopt, removes) an environment variable for a scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::string name, const std::optional<std::string>& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A speech request as the game writes it: the start tag line, the (already escaped)
// text, the end tag, the terminating NUL.
std::string RequestDocument(std::string_view text);

std::wstring Widen(const std::string& path);

}  // namespace talvox::testing
