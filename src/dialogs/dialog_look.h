#pragma once

// What the game's dialogs share in their look on GTK: a Japanese face for the dialog
// font, the enlarged fonts, and the placement over the board.

#include <wx/font.h>
#include <wx/gdicmn.h>

class wxDialog;
class wxWindow;

namespace brelio {

// The desktop's dialog font in a Japanese face, so kanji take their Japanese forms.
wxFont JapaneseDialogFont();

// `font` at `factor` times its height.
wxFont EnlargedFont(const wxFont& font, int factor);

// Centres `dialog` at its own size over `board`'s screen rectangle; nothing without a board.
void CentreOverBoard(wxDialog& dialog, const wxWindow* board);

// A size given in dialog units of `window`'s font, then multiplied.
wxSize DialogUnits(const wxWindow& window, int width, int height, int widthFactor = 1, int heightFactor = 1);

// Gives `control` at least `size`, and more where its text needs it.
void GrowToAtLeast(wxWindow& control, wxSize size);

// Gives both buttons the larger of their two minimum sizes, so a pair looks even.
void MatchSizes(wxWindow& first, wxWindow& second);

}  // namespace brelio
