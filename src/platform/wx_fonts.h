#pragma once

// The game's font descriptions as wx fonts, for the desktop's font dialog.

#include <wx/font.h>

class wxFontDialog;

#include "platform/canvas.h"

namespace brelio {

// The wx font of `spec`: its stored face name on the installed face that draws it, its
// weight and slant, and its cell height as the point size that shows that many pixels
// on a screen of the desktop's usual resolution.
wxFont ToWxFont(const FontSpec& spec);

// The description of `chosen`, which the player picked starting from `previous`. A face
// that is the installed stand-in of the previous stored name keeps that name, so
// "ＭＳ ゴシック" stays what is stored while its stand-in is chosen; underline, which the
// dialog does not offer, is kept.
FontSpec FromWxFont(const wxFont& chosen, const FontSpec& previous);

// The font that `dialog` ended on with OK, at the size the player chose: wx hands it
// over rounded to whole points, which would move a cell height at every confirmation.
wxFont ChosenFont(const wxFontDialog& dialog);

}  // namespace brelio
