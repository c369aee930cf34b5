#include "platform/toolkit_start.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace brelio {

namespace {
constexpr const char* kGlSetting = "GDK_GL";
bool g_glSettingIsOurs = false;

// The window's first paint is under way: GTK read the setting before it began, and every
// paint from now on goes through the off-screen copy.
gboolean PaintThroughCopyFromNowOn(GtkWidget* widget, cairo_t*, gpointer) {
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_widget_set_double_buffered(widget, TRUE);
  G_GNUC_END_IGNORE_DEPRECATIONS
  g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(PaintThroughCopyFromNowOn), nullptr);
  return FALSE;
}

// A connection that runs its action at the first emission of its signal only.
struct OneShot {
  gpointer instance = nullptr;
  gulong handler = 0;
  std::function<void()> action;
};

// Connected swapped, the callback gets its data first whatever the signal's own arguments
// are, so this one serves every signal. FALSE lets an event go on to its other handlers.
gboolean RunOneShot(gpointer data) {
  auto* once = static_cast<OneShot*>(data);
  std::function<void()> action = std::move(once->action);
  // Dropped before the action runs, which may emit the signal again; this frees `once`.
  g_signal_handler_disconnect(once->instance, once->handler);
  action();
  return FALSE;
}

void RunOnce(gpointer instance, const char* signal, std::function<void()> action) {
  auto* once = new OneShot{instance, 0, std::move(action)};
  once->handler = g_signal_connect_data(instance, signal, G_CALLBACK(RunOneShot), once,
                                        [](gpointer data, GClosure*) { delete static_cast<OneShot*>(data); },
                                        G_CONNECT_SWAPPED);
}
}  // namespace

void SkipOpenGlProbe() {
  if (std::getenv(kGlSetting) != nullptr) return;
  setenv(kGlSetting, "disable", 1);
  g_glSettingIsOurs = true;
}

void RestoreEnvironmentAfterToolkitStart() {
  // GTK reads the setting once, while it starts.
  if (g_glSettingIsOurs) unsetenv(kGlSetting);
  g_glSettingIsOurs = false;
}

void PaintFirstFrameDirectly(wxWindow& topLevel) {
  auto* widget = static_cast<GtkWidget*>(topLevel.GetHandle());
  if (widget == nullptr) return;
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  if (!gtk_widget_get_double_buffered(widget)) return;
  gtk_widget_set_double_buffered(widget, FALSE);
  G_GNUC_END_IGNORE_DEPRECATIONS
  g_signal_connect_after(widget, "draw", G_CALLBACK(PaintThroughCopyFromNowOn), nullptr);
}

void SizeBeforeFirstShow(wxWindow& topLevel) {
  auto* widget = static_cast<GtkWidget*>(topLevel.GetHandle());
  if (widget == nullptr || gtk_widget_get_realized(widget)) return;
  GtkRequisition smallest{};
  gtk_widget_get_preferred_size(widget, &smallest, nullptr);
  const wxSize size = topLevel.GetSize();
  GtkAllocation allocation{0, 0, std::max(size.x, smallest.width), std::max(size.y, smallest.height)};
  gtk_widget_set_allocation(widget, &allocation);
}

void RunAfterNextFrame(wxWindow& window, std::function<void()> action) {
  GdkFrameClock* clock = gtk_widget_get_frame_clock(static_cast<GtkWidget*>(window.GetHandle()));
  if (clock == nullptr) {
    action();
    return;
  }
  RunOnce(clock, "after-paint", std::move(action));
}

void RunOnceMapped(wxWindow& window, std::function<void()> action) {
  RunOnce(window.GetHandle(), "map-event", std::move(action));
}

void ReportFirstPaintIfAsked() {
  if (std::getenv("BRELIO_REPORT_FIRST_PAINT") == nullptr) return;
  // What was painted goes out to the display server before the time is taken.
  gdk_display_flush(gdk_display_get_default());
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

}  // namespace brelio
