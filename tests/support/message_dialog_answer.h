#pragma once

#include <wx/timer.h>

#include <string>
#include <vector>

namespace brelio::testing {

// Answers the desktop's message boxes with OK while it lives, as a player would, and
// keeps their texts. Timers fire inside modal dialogs, so it also answers a box that
// opens while the game starts.
class MessageDialogAnswer : public wxTimer {
 public:
  MessageDialogAnswer();
  ~MessageDialogAnswer() override;
  void Notify() override;

  std::vector<std::string> texts;  // UTF-8
  // Whether each box stood over another window of the game.
  std::vector<bool> overAWindow;
};

}  // namespace brelio::testing
