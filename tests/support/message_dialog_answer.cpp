/*
 * Every 20 ms while the object lives, Notify walks the toplevel GTK windows and, for each visible
 * message dialog, keeps its text and whether it has a transient parent, then answers it with OK.
 */
#include "support/message_dialog_answer.h"

#include <gtk/gtk.h>

namespace brelio::testing {

MessageDialogAnswer::MessageDialogAnswer() { Start(20); }

MessageDialogAnswer::~MessageDialogAnswer() { Stop(); }

void MessageDialogAnswer::Notify() {
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w != nullptr; w = w->next) {
    if (!GTK_IS_MESSAGE_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
    gchar* text = nullptr;
    g_object_get(w->data, "text", &text, nullptr);
    // A dialog without text records an empty string, so `texts` and `overAWindow` stay the same
    // length.
    texts.emplace_back(text != nullptr ? text : "");
    overAWindow.push_back(gtk_window_get_transient_for(GTK_WINDOW(w->data)) != nullptr);
    g_free(text);
    gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_OK);
  }
  g_list_free(windows);
}

}  // namespace brelio::testing
