/*
 * Routes the application's message boxes to an installed implementation, or else to a printer that
 * writes "caption: text" to stderr and answers OK.
 */
#include "platform/message_box.h"

#include <cstdio>

#include "platform/text_codec.h"

namespace brelio {

namespace {

class StderrMessageBoxes : public MessageBoxes {
 public:
  int Show(const std::wstring& text, const std::wstring& caption, unsigned style) override {
    std::fprintf(stderr, "%s: %s\n", WideToUtf8(caption.empty() ? kApplicationTitle : caption).c_str(),
                 WideToUtf8(text).c_str());
    return kIdOk;
  }
};

StderrMessageBoxes fallback;
MessageBoxes* installed = nullptr;

}  // namespace

MessageBoxes& AppMessageBoxes() { return installed != nullptr ? *installed : fallback; }

// Returns the old pointer so a caller can put it back; ownership never passes.
MessageBoxes* SetAppMessageBoxes(MessageBoxes* boxes) {
  MessageBoxes* previous = installed;
  installed = boxes;
  return previous;
}

}  // namespace brelio
