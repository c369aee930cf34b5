#include "platform/session_end.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <wx/app.h>
#include <wx/dialog.h>

#include <algorithm>
#include <csignal>

namespace brelio {

struct EndSignals::Watch {
  EndSignals* owner;
  int signal;
};

EndSignals::EndSignals(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    watches_.push_back(std::make_unique<Watch>(Watch{this, signal}));
    // GLib's handler only wakes the event loop up; the loop calls OnSignal.
    sources_.push_back(g_unix_signal_add(signal, &EndSignals::OnSignal,
                                         watches_.back().get()));
  }
}

EndSignals::~EndSignals() {
  for (unsigned source : sources_) g_source_remove(source);
}

int EndSignals::OnSignal(void* watch) {
  auto* taken = static_cast<Watch*>(watch);
  taken->owner->Take(taken->signal);
  return G_SOURCE_CONTINUE;
}

void EndSignals::Take(int signal) {
  if (taken_) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  taken_ = true;
  onEnd_();
  // The toolkit's idle work (deleting a window that was closed, among others) runs only
  // once it knows that something happened, and a signal is nothing it sees.
  wxWakeUpIdle();
}

OpenDialogs::OpenDialogs() { Register(); }

OpenDialogs::~OpenDialogs() { Unregister(); }

int OpenDialogs::Enter(wxDialog* dialog) {
  open_.push_back(dialog);
  return wxID_NONE;
}

void OpenDialogs::Exit(wxDialog* dialog) {
  auto last = std::find(open_.rbegin(), open_.rend(), dialog);
  if (last != open_.rend()) open_.erase(std::next(last).base());
}

void OpenDialogs::CancelAll() {
  // The innermost first: it is the one whose loop runs.
  for (auto dialog = open_.rbegin(); dialog != open_.rend(); ++dialog) {
    auto* widget = static_cast<GtkWidget*>((*dialog)->GetHandle());
    // The desktop's own dialogs (message boxes, the font chooser) answer a response; the
    // game's dialogs end their modal loop.
    if (widget != nullptr && GTK_IS_DIALOG(widget)) gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
    else if ((*dialog)->IsModal()) (*dialog)->EndModal(wxID_CANCEL);
  }
}

}  // namespace brelio
