#pragma once

#include <string>

namespace brelio {

// Buttons and answers of a message box, with the classic values.
enum MessageBoxStyle : unsigned {
  kMbOk = 0x0,
  kMbOkCancel = 0x1,
  kMbYesNo = 0x4,
  kMbIconInformation = 0x40,
  kMbIconExclamation = 0x30,
  kMbIconQuestion = 0x20,
};
enum MessageBoxAnswer : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

// The application's title, the caption of a message box that has none of its own.
constexpr const wchar_t* kApplicationTitle = L"Brelio";

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // An empty caption shows the application's title.
  virtual int Show(const std::wstring& text, const std::wstring& caption, unsigned style) = 0;
};

// The application's message boxes, for code that reports to the player without a
// window of its own (the drawing primitives, file writers). The application installs
// the real ones at start-up; until then (and in tools) messages go to stderr and
// every box answers OK.
MessageBoxes& AppMessageBoxes();
// Installs `boxes` (not owned; null puts the stderr fallback back). Returns the previous.
MessageBoxes* SetAppMessageBoxes(MessageBoxes* boxes);

}  // namespace brelio
