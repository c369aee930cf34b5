/*
 * Measures the smallest size GTK allows the main wxWidgets frame, including the window manager's
 * decoration, and switches ellipsizing of the menu bar's item labels on or off so that a menu bar
 * too wide for the room can shrink. SmallestFrameSize first turns shortening off to measure the
 * full natural width, then turns it on only when that width exceeds what is available; the size it
 * returns is always the one measured with whole captions.
 */
#include "platform/frame_limits.h"

#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>

namespace brelio {

namespace {

GtkWidget* MenuBarWidget(wxFrame& frame) {
  wxMenuBar* bar = frame.GetMenuBar();
  if (bar == nullptr) return nullptr;
  auto* widget = static_cast<GtkWidget*>(bar->GetHandle());
  // The menu bar handle may be a container around the real GtkMenuBar; its single child is taken
  // then.
  if (widget != nullptr && !GTK_IS_MENU_BAR(widget) && GTK_IS_BIN(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
  return widget != nullptr && GTK_IS_MENU_BAR(widget) ? widget : nullptr;
}

// A caption that may shorten asks only for the width of its "…", and is still shown whole
// wherever the menu bar has the room.
void LetCaptionsShorten(GtkWidget* menuBar, bool shorten) {
  GList* items = gtk_container_get_children(GTK_CONTAINER(menuBar));
  for (GList* item = items; item != nullptr; item = item->next) {
    if (!GTK_IS_BIN(item->data)) continue;
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(item->data));
    if (label != nullptr && GTK_IS_LABEL(label)) {
      gtk_label_set_ellipsize(GTK_LABEL(label), shorten ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    }
  }
  g_list_free(items);
}

Size SmallestSize(wxFrame& frame) {
  auto* widget = static_cast<GtkWidget*>(frame.GetHandle());
  GtkRequisition smallest{};
  gtk_widget_get_preferred_size(widget, &smallest, nullptr);
  Size border;
  GdkWindow* window = gtk_widget_get_window(widget);
  if (window != nullptr && gtk_widget_get_mapped(widget)) {
    GdkRectangle outer{};
    gdk_window_get_frame_extents(window, &outer);
    border = {std::max(0, outer.width - gdk_window_get_width(window)),
              std::max(0, outer.height - gdk_window_get_height(window))};
  }
  return {smallest.width + border.width, smallest.height + border.height};
}

}  // namespace

Size SmallestFrameSize(wxFrame& frame, int available) {
  if (frame.GetHandle() == nullptr) return {};
  GtkWidget* menuBar = MenuBarWidget(frame);
  // Shortening is switched off before measuring, or labels a previous call ellipsized would lower
  // the measured minimum.
  if (menuBar != nullptr) LetCaptionsShorten(menuBar, false);
  const Size whole = SmallestSize(frame);
  // The captions share what room there is, as evenly as they can.
  if (menuBar != nullptr && whole.width > available) LetCaptionsShorten(menuBar, true);
  return whole;
}

}  // namespace brelio
