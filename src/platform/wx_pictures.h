#pragma once

// The pictures that ship inside the program: card backs, menu marks, tool-bar images
// and the program's icon. They are PNG files embedded at build time.

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

#include "platform/canvas.h"

namespace brelio {

// A shipped picture at its own size (card backs 69×94, menu marks 16×16).
const wxBitmap& PictureBitmap(Picture picture);

// Tool-bar image 0..5 (66×60), in the order of the tool-bar buttons.
constexpr int kToolBarImageCount = 6;
const wxBitmap& ToolBarImage(int index);

// The program's icon in the sizes the desktop asks for.
const wxIconBundle& ProgramIcon();

}  // namespace brelio
