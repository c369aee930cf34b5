/*
 * Checks conversion between a stored FontSpec and a wxFont. ToWxFont opens the installed face that
 * InstalledFaceFor gives for the stored name, at a point size derived from the height. FromWxFont
 * is also given the previous spec, so a font still on that face comes back under its stored name,
 * while another chosen face is stored by its own name.
 */
#include "platform/wx_fonts.h"

#include <gtest/gtest.h>

#include "platform/font_faces.h"

namespace brelio {
namespace {

TEST(WxFonts, StoredFacesOpenOnTheirInstalledFaceAndComeBackUnchanged) {
  struct Case {
    FontSpec spec;
    double points;
  };
  // Points are three quarters of the height, so heights 18, 24 and 32 give 13.5, 18 and 24. A
  // negative height counts by its size and comes back positive.
  const Case cases[] = {
      {{18, 400, false, false, L"ＭＳ ゴシック"}, 13.5},
      {{24, 700, true, false, L"ＭＳ Ｐゴシック"}, 18.0},
      {{-32, 300, false, true, L"Noto Serif CJK JP"}, 24.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wxString(c.spec.faceName));
    wxFont font = ToWxFont(c.spec);
    ASSERT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetFaceName(), wxString(InstalledFaceFor(c.spec.faceName)));
    EXPECT_EQ(font.GetNumericWeight(), c.spec.weight);
    EXPECT_EQ(font.GetStyle() == wxFONTSTYLE_ITALIC, c.spec.italic);
    EXPECT_DOUBLE_EQ(font.GetFractionalPointSize(), c.points);

    // Passing the spec the font came from lets the installed face map back to the stored name.
    FontSpec back = FromWxFont(font, c.spec);
    EXPECT_EQ(back.faceName, c.spec.faceName);
    EXPECT_EQ(back.weight, c.spec.weight);
    EXPECT_EQ(back.italic, c.spec.italic);
    EXPECT_EQ(back.underline, c.spec.underline);
    EXPECT_EQ(back.height, std::abs(c.spec.height));
  }
}

TEST(WxFonts, AnotherChosenFaceIsStoredByItsOwnName) {
  const FontSpec previous{18, 400, false, false, L"ＭＳ ゴシック"};
  // A 15-point font is stored with height 20, the inverse of the three-quarter rule.
  wxFont chosen(wxFontInfo(15).FaceName("Noto Serif CJK JP").Bold());
  FontSpec spec = FromWxFont(chosen, previous);
  EXPECT_EQ(spec.faceName, L"Noto Serif CJK JP");
  EXPECT_EQ(spec.weight, 700);
  EXPECT_EQ(spec.height, 20);

  // A stored weight of 0 ("any") opens as a normal weight; an unusable font keeps all.
  EXPECT_EQ(ToWxFont({18, 0, false, false, L"ＭＳ ゴシック"}).GetNumericWeight(), 400);
  EXPECT_EQ(FromWxFont(wxNullFont, previous), previous);
}

}  // namespace
}  // namespace brelio
