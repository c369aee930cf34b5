#pragma once

#include <string>

namespace brelio {

// The help texts of commands: the part shown in the status bar while a menu item or
// button is highlighted, and the tool tip of a tool-bar button.
struct PromptText {
  std::wstring statusText;
  std::wstring toolTip;
};

// The prompt of a command; empty texts when it has none.
PromptText PromptOf(int commandId);

// The status bar's text while nothing is highlighted.
inline constexpr const wchar_t* kIdlePrompt = L"レディ";

}  // namespace brelio
