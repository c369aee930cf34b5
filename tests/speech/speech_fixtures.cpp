/*
 * Test helpers for speech. ScopedEnvironment saves a variable's old value, sets or removes it, and
 * puts it back on destruction. RequestDocument wraps text in a speak element. Widen decodes UTF-8
 * one code point at a time.
 */
#include "speech_fixtures.h"

#include <cstdlib>

#include "speech/utf8.h"

namespace talvox::testing {

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  // The value is copied now, since a later setenv may change what getenv pointed to.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value) setenv(name_.c_str(), value->c_str(), 1);
  else unsetenv(name_.c_str());
}

ScopedEnvironment::~ScopedEnvironment() {
  if (old_) setenv(name_.c_str(), old_->c_str(), 1);
  else unsetenv(name_.c_str());
}

std::string RequestDocument(std::string_view text) {
  std::string document =
      "<speak version=\"1.0\" xmlns=\"http://www.w3.org/2001/10/synthesis\" xml:lang=\"ja-JP\">\r\n";
  document += text;
  document += "\r\n</speak>";
  // The NUL is stored inside the string, so size() counts it.
  document += '\0';
  return document;
}

std::wstring Widen(const std::string& path) {
  std::wstring wide;
  // The loop has no increment; DecodeUtf8 moves pos past each sequence it reads.
  for (std::size_t pos = 0; pos < path.size();) wide += static_cast<wchar_t>(DecodeUtf8(path, pos));
  return wide;
}

}  // namespace talvox::testing
