/*
 * Puts the program's message boxes, its document and address opener, and its timers onto
 * wxWidgets. Show translates the style bits into wx flags and wx results back into the program's
 * ids. WxTimers keeps one OneShot per id, created on the first Start and reused after that. Each
 * OneShot calls the owner's onTick_ with its own id.
 */
#include "platform/wx_services.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

namespace brelio {

int WxMessageBoxes::Show(const std::wstring& text, const std::wstring& caption, unsigned style) {
  long wxStyle = wxCENTRE;
  // The low four bits choose the buttons, and any value other than OK-Cancel or Yes-No gives OK.
  // The next four bits choose the icon, and unknown values show none.
  unsigned buttons = style & 0xF;
  if (buttons == kMbOkCancel) wxStyle |= wxOK | wxCANCEL;
  else if (buttons == kMbYesNo) wxStyle |= wxYES_NO;
  else wxStyle |= wxOK;
  unsigned icon = style & 0xF0;
  if (icon == kMbIconExclamation) wxStyle |= wxICON_EXCLAMATION;
  else if (icon == kMbIconInformation) wxStyle |= wxICON_INFORMATION;
  else if (icon == kMbIconQuestion) wxStyle |= wxICON_QUESTION;
  wxMessageDialog dialog(parent_.get(), wxString(text), wxString(caption.empty() ? kApplicationTitle : caption), wxStyle);
  // Any result other than cancel, yes or no counts as OK.
  switch (dialog.ShowModal()) {
    case wxID_CANCEL: return kIdCancel;
    case wxID_YES: return kIdYes;
    case wxID_NO: return kIdNo;
    default: return kIdOk;
  }
}

bool WxShell::Open(const std::wstring& documentOrAddress) {
  wxString target(documentOrAddress);
  // Web addresses go to the browser. Anything else must be an existing file before the desktop is
  // asked to open it.
  if (target.StartsWith("http://") || target.StartsWith("https://")) {
    return wxLaunchDefaultBrowser(target);
  }
  if (!wxFileName::FileExists(target)) return false;
  return wxLaunchDefaultApplication(target);
}

class WxTimers::OneShot : public wxTimer {
 public:
  OneShot(WxTimers& owner, int id) : owner_(owner), id_(id) {}
  void Notify() override { owner_.onTick_(id_); }

 private:
  WxTimers& owner_;
  int id_;
};

WxTimers::WxTimers(std::function<void(int)> onTick) : onTick_(std::move(onTick)) {}

WxTimers::~WxTimers() {
  // Every timer is stopped while the owner is still whole, so none notifies into its destruction.
  for (auto& [id, timer] : timers_) timer->Stop();
}

void WxTimers::Start(int id, int milliseconds) {
  auto& timer = timers_[id];
  if (!timer) timer = std::make_unique<OneShot>(*this, id);
  // A zero or negative delay is raised to 1 ms. Starting an id that is already running restarts
  // its existing timer.
  timer->StartOnce(milliseconds > 0 ? milliseconds : 1);
}

void WxTimers::Stop(int id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) it->second->Stop();
}

bool WxTimers::IsRunning(int id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second->IsRunning();
}

}  // namespace brelio
