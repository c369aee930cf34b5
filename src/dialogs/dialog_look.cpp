/*
 * Builds the look the dialogs share: the desktop's GUI font switched to an installed Japanese face
 * when the enumerator accepts it, scaled copies of fonts, sizes in dialog units, and minimum sizes
 * that grow to fit their text; CentreOverBoard turns the board's screen rectangle into edges for
 * CentredOver.
 */
#include "dialogs/dialog_look.h"

#include <wx/control.h>
#include <wx/dialog.h>
#include <wx/fontenum.h>
#include <wx/settings.h>

#include "dialogs/dialog_placement.h"
#include "platform/font_faces.h"

namespace brelio {

wxFont JapaneseDialogFont() {
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  wxString face(InstalledFaceFor(L""));
  // A face the enumerator does not know leaves the desktop's own face in place.
  if (wxFontEnumerator::IsValidFacename(face)) font.SetFaceName(face);
  return font;
}

wxFont EnlargedFont(const wxFont& font, int factor) { return font.Scaled(static_cast<float>(factor)); }

void CentreOverBoard(wxDialog& dialog, const wxWindow* board) {
  if (board == nullptr) return;
  wxRect b = board->GetScreenRect();
  wxSize size = dialog.GetSize();
  Point at = CentredOver({b.x, b.y, b.x + b.width, b.y + b.height}, {size.x, size.y});
  dialog.Move(at.x, at.y);
}

wxSize DialogUnits(const wxWindow& window, int width, int height, int widthFactor, int heightFactor) {
  wxSize size = window.ConvertDialogToPixels(wxSize(width, height));
  // The factors scale the converted pixels, not the dialog units.
  return {size.x * widthFactor, size.y * heightFactor};
}

void GrowToAtLeast(wxWindow& control, wxSize size) {
  // Clearing an earlier minimum first lets the control be sized afresh, so it can also shrink.
  control.SetMinSize(wxDefaultSize);
  size.IncTo(control.GetBestSize());
  // The toolkit may measure a label before its new font applies: measure it here too,
  // with room for the frame around it.
  wxSize text = control.GetTextExtent(wxControl::RemoveMnemonics(control.GetLabel()));
  // For example, text 100 by 16 with characters 8 wide and 16 high asks for at least 132 by 24.
  size.IncTo(text + wxSize(4 * control.GetCharWidth(), control.GetCharHeight() / 2));
  control.SetMinSize(size);
}

void MatchSizes(wxWindow& first, wxWindow& second) {
  // Each dimension takes its larger value separately: 80 by 20 and 60 by 30 both become 80 by 30.
  wxSize size = first.GetMinSize();
  size.IncTo(second.GetMinSize());
  first.SetMinSize(size);
  second.SetMinSize(size);
}

}  // namespace brelio
