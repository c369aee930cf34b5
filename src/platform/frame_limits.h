#pragma once

// What the window system allows the game's main frame.

#include "platform/geometry.h"

class wxFrame;

namespace brelio {

// The smallest size, the window manager's frame around it included, that shows `frame`'s
// contents whole: GTK keeps a window at least that large whatever size it is given, and a
// menu bar needs the width of all its captions side by side. When that is wider than
// `available`, the captions are let shorten (cut off with "…" where the menu bar has no
// room for them) so that the window can be narrower; otherwise they are whole. The
// manager's frame is known only once the window is on the screen: before that it counts
// as none.
Size SmallestFrameSize(wxFrame& frame, int available);

}  // namespace brelio
