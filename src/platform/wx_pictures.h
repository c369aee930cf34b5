#pragma once

// The pictures that ship inside the program: card backs, menu marks, tool-bar images
// and the program's icon. They are PNG files embedded at build time.

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

#include <string_view>

#include "platform/canvas.h"

namespace brelio {

// A shipped picture at its own size: menu marks 16×16; the card backs have the card's
// 69:94 aspect at three times that size (207×282), since they are only ever stretched.
const wxBitmap& PictureBitmap(Picture picture);

// Tool-bar image 0..5 (66×60), in the order of the tool-bar buttons.
constexpr int kToolBarImageCount = 6;
const wxBitmap& ToolBarImage(int index);

// An embedded PNG file by its name ("bear_red_heart.png"), decoded afresh; an empty
// bitmap when it is missing or cannot be decoded.
wxBitmap EmbeddedBitmap(std::string_view fileName);

// The program's icon in the sizes the desktop asks for.
const wxIconBundle& ProgramIcon();

}  // namespace brelio
