/*
 * Converts between the game's stored font description and wx fonts, in both directions. ToWxFont
 * turns a stored pixel cell height into points at 96 pixels per inch, and FromWxFont turns points
 * back into pixels on top of the previous description. ChosenFont supplies FromWxFont with the
 * dialog's size read straight from the GTK font chooser.
 */
#include "platform/wx_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtk/gtk.h>
#include <wx/fontdlg.h>

#include "platform/font_faces.h"

namespace brelio {

namespace {

// Points per inch, and the pixels per inch that the desktop assumes unless told otherwise.
constexpr double kPointsPerInch = 72.0;
constexpr double kScreenPixelsPerInch = 96.0;

// wx accepts weights 1 to 1000; a stored 0 means "any weight", drawn as normal.
int WxWeight(int weight) { return weight <= 0 ? wxFONTWEIGHT_NORMAL : std::min(weight, 1000); }

}  // namespace

wxFont ToWxFont(const FontSpec& spec) {
  // Negative heights count by their size, and zero becomes 1. Example: a height of 16 gives 16 ×
  // 72 / 96 = 12 points.
  const int cellHeight = std::max(1, std::abs(spec.height));
  wxFont font(wxFontInfo(cellHeight * kPointsPerInch / kScreenPixelsPerInch)
                  .FaceName(wxString(InstalledFaceFor(spec.faceName)))
                  .Italic(spec.italic)
                  .Underlined(spec.underline));
  font.SetNumericWeight(WxWeight(spec.weight));
  return font;
}

FontSpec FromWxFont(const wxFont& chosen, const FontSpec& previous) {
  FontSpec spec = previous;
  if (!chosen.IsOk()) return spec;
  const std::wstring face = chosen.GetFaceName().ToStdWstring();
  // An empty face, or the same installed face as before, leaves the stored name untouched.
  if (!face.empty() && face != InstalledFaceFor(previous.faceName)) spec.faceName = face;
  spec.weight = chosen.GetNumericWeight();
  spec.italic = chosen.GetStyle() != wxFONTSTYLE_NORMAL;
  const double points = chosen.GetFractionalPointSize();
  if (points > 0) {
    // Example: 10.5 points gives 10.5 × 96 / 72 = 14 pixels. The result is never below 1.
    spec.height = std::max(1, static_cast<int>(std::lround(points * kScreenPixelsPerInch / kPointsPerInch)));
  }
  return spec;
}

wxFont ChosenFont(const wxFontDialog& dialog) {
  wxFont font = dialog.GetFontData().GetChosenFont();
  GtkWidget* widget = static_cast<GtkWidget*>(dialog.GetHandle());
  // The handle is read as a GTK font chooser only when it is one; otherwise wx's rounded font is
  // returned as it is.
  if (font.IsOk() && widget != nullptr && GTK_IS_FONT_CHOOSER(widget)) {
    const int size = gtk_font_chooser_get_font_size(GTK_FONT_CHOOSER(widget));
    // GTK gives the size in Pango units, and dividing by PANGO_SCALE gives fractional points.
    if (size > 0) font.SetFractionalPointSize(static_cast<double>(size) / PANGO_SCALE);
  }
  return font;
}

}  // namespace brelio
