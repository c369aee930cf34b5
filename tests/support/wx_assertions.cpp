/*
 * Installs a handler that appends each failed wx check to a file-scope list, and puts the earlier
 * handler back on destruction. The list is static, so Failed and Clear work without an instance;
 * construction empties it.
 */
#include "support/wx_assertions.h"

#include <wx/debug.h>
#include <wx/string.h>

namespace brelio::testing {

namespace {

std::vector<std::string> failed;
wxAssertHandler_t previous = nullptr;

void Collect(const wxString& file, int line, const wxString&, const wxString& condition, const wxString& message) {
  failed.push_back(file.ToStdString() + ":" + std::to_string(line) + " " + condition.ToStdString() + " " +
                   message.ToStdString());
}

}  // namespace

WxAssertions::WxAssertions() {
  failed.clear();
  previous = wxSetAssertHandler(Collect);
}

WxAssertions::~WxAssertions() { wxSetAssertHandler(previous); }

const std::vector<std::string>& WxAssertions::Failed() { return failed; }

void WxAssertions::Clear() { failed.clear(); }

}  // namespace brelio::testing
