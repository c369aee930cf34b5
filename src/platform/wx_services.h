#pragma once

// The platform services on wxWidgets: message boxes, the desktop's handler for
// documents and addresses, and one-shot timers that call back into a window.

#include <functional>
#include <map>
#include <memory>

#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/timers.h"

namespace brelio {

class WxMessageBoxes : public MessageBoxes {
 public:
  // Message boxes are shown over `parent` (may be null) while it lives; once it is gone
  // they stand on their own.
  explicit WxMessageBoxes(wxWindow* parent = nullptr) : parent_(parent) {}
  void SetParent(wxWindow* parent) { parent_ = parent; }
  int Show(const std::wstring& text, const std::wstring& caption, unsigned style) override;

 private:
  wxWeakRef<wxWindow> parent_;
};

class WxShell : public Shell {
 public:
  bool Open(const std::wstring& documentOrAddress) override;
};

// One-shot timers. `onTick` runs on the user-interface thread with the timer's id;
// timers also fire while a modal dialog is open.
class WxTimers : public Timers {
 public:
  explicit WxTimers(std::function<void(int)> onTick);
  ~WxTimers() override;
  void Start(int id, int milliseconds) override;
  void Stop(int id) override;
  bool IsRunning(int id) const override;

 private:
  class OneShot;
  std::function<void(int)> onTick_;
  std::map<int, std::unique_ptr<OneShot>> timers_;
};

}  // namespace brelio
