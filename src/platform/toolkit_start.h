#pragma once

// Start-up steps that belong to the toolkit underneath the windows.

#include <functional>

class wxWindow;

namespace brelio {

// GTK probes every OpenGL visual of the screen when it opens the display, which loads the
// whole GL driver stack (tens of megabytes, a good part of the toolkit's start). The game
// draws with cairo and makes no GL context, so the probe is turned off for it. Call before
// the toolkit starts; a GDK_GL setting of the user's own is left as it is.
void SkipOpenGlProbe();
// Once the toolkit has started: the programs the game opens (the manual's viewer, a
// browser) see the environment as it was, and do probe OpenGL if they want it.
void RestoreEnvironmentAfterToolkitStart();

// GTK paints a window into an off-screen copy of its whole size and then copies that onto
// the screen, so that a repaint never shows half a picture. A window's first paint has no
// earlier picture to keep up: painting it straight onto the screen spares the display
// server a copy as large as the window, most of the first paint's cost on a large screen.
// Call before `topLevel` is shown; every later paint goes through the copy again.
void PaintFirstFrameDirectly(wxWindow& topLevel);

// wx holds a top-level window's first showing back until the window manager has said how
// large the frame it draws around windows is, and meanwhile gives the GTK window a
// stand-in size of 2 x 1 pixels, which GTK lays the contents out in once more as the
// window is shown: a menu bar does not fit into one pixel's height, and GTK says so on the
// standard error. Giving the window a size its contents fit first spares that. Call before
// `topLevel` is first shown.
void SizeBeforeFirstShow(wxWindow& topLevel);

// Runs `action` once, after the window system has been handed the next frame that
// `window` paints (the picture is then on its way to the screen).
void RunAfterNextFrame(wxWindow& window, std::function<void()> action);
// Runs `action` once, when the window system has mapped `window`.
void RunOnceMapped(wxWindow& window, std::function<void()> action);

// Start-up measurement: when BRELIO_REPORT_FIRST_PAINT is set, writes
// "first-paint <CLOCK_MONOTONIC nanoseconds>" on the standard error.
void ReportFirstPaintIfAsked();

}  // namespace brelio
