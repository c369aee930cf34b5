#pragma once

#include <string>

namespace brelio {

// Opens a document with the desktop's handler for its type, or an address in the browser.
class Shell {
 public:
  virtual ~Shell() = default;
  // False when the desktop could not open it.
  virtual bool Open(const std::wstring& documentOrAddress) = 0;
};

}  // namespace brelio
