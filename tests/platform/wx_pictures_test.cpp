/*
 * Checks the built-in pictures: the menu marks, the tool bar strip, the two card backs and the
 * program icon. Each must load at its expected size and show more than one flat colour. HasContent
 * checks the colour, and SamePixels makes sure that pictures meant to differ do not share their
 * pixels, so two swapped or duplicated images show up. Card backs must also keep the card's 69 by
 * 94 shape and be fully opaque. Tool bar indexes outside the strip must give an empty bitmap.
 */
#include "platform/wx_pictures.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstring>
#include <string>

namespace brelio {
namespace {

// True when some pixel differs from the first one in colour or opacity: a picture that
// decoded to one flat colour (or to nothing) shows nothing to the player.
bool HasContent(const wxBitmap& bitmap) {
  // Converting to wxImage gives direct access to the packed RGB bytes, and to the alpha plane when
  // there is one.
  wxImage image = bitmap.ConvertToImage();
  const int pixels = image.GetWidth() * image.GetHeight();
  const unsigned char* rgb = image.GetData();
  const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
  // Compares each pixel with pixel 0, starting at 1. An image of zero or one pixel therefore gives
  // false.
  for (int i = 1; i < pixels; ++i) {
    if (std::memcmp(rgb + 3 * i, rgb, 3) != 0) return true;
    if (alpha != nullptr && alpha[i] != alpha[0]) return true;
  }
  return false;
}

// True when both bitmaps have the same size and the same RGB bytes; alpha is not compared.
bool SamePixels(const wxBitmap& a, const wxBitmap& b) {
  wxImage ia = a.ConvertToImage();
  wxImage ib = b.ConvertToImage();
  return ia.GetSize() == ib.GetSize() &&
         std::memcmp(ia.GetData(), ib.GetData(), 3 * ia.GetWidth() * ia.GetHeight()) == 0;
}

TEST(WxPicturesTest, MenuMarksAndToolBarImagesLoadAtTheirSize) {
  struct Case {
    std::string name;
    const wxBitmap& bitmap;
    wxSize size;
  };
  const Case cases[] = {
      {"red apple mark", PictureBitmap(Picture::CheckRedApple), {16, 16}},
      {"green apple mark", PictureBitmap(Picture::CheckGreenApple), {16, 16}},
      {"kana mark", PictureBitmap(Picture::KanaMark), {16, 16}},
      {"kanji mark", PictureBitmap(Picture::KanjiMark), {16, 16}},
      {"tool 0", ToolBarImage(0), {66, 60}},
      {"tool 1", ToolBarImage(1), {66, 60}},
      {"tool 2", ToolBarImage(2), {66, 60}},
      {"tool 3", ToolBarImage(3), {66, 60}},
      {"tool 4", ToolBarImage(4), {66, 60}},
      {"tool 5", ToolBarImage(5), {66, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.bitmap.IsOk());
    EXPECT_EQ(c.bitmap.GetSize(), c.size);
    EXPECT_TRUE(HasContent(c.bitmap));
  }
  // Each button has its own image: a mix-up of two files would show here.
  for (int i = 0; i < kToolBarImageCount; ++i) {
    for (int j = i + 1; j < kToolBarImageCount; ++j) {
      EXPECT_FALSE(SamePixels(ToolBarImage(i), ToolBarImage(j))) << i << " and " << j;
    }
  }
  EXPECT_FALSE(SamePixels(PictureBitmap(Picture::CheckRedApple), PictureBitmap(Picture::CheckGreenApple)));
}

TEST(WxPicturesTest, CardBacksHaveTheCardAspectAndNoTransparency) {
  for (Picture back : {Picture::CardBack, Picture::CardBackPressed}) {
    SCOPED_TRACE(static_cast<int>(back));
    const wxBitmap& bitmap = PictureBitmap(back);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_GE(bitmap.GetWidth(), 69);
    // The width-to-height ratio must be exactly 69 to 94. Cross-multiplying avoids any rounding
    // from division: 69 by 94 passes, 70 by 94 does not.
    EXPECT_EQ(bitmap.GetWidth() * 94, bitmap.GetHeight() * 69);
    EXPECT_TRUE(HasContent(bitmap));
    // Stretched over the whole card: no part of the board may show through.
    wxImage image = bitmap.ConvertToImage();
    if (image.HasAlpha()) {
      // When the image has alpha, every pixel must be fully opaque.
      for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) ASSERT_EQ(image.GetAlpha()[i], 255);
    }
  }
  EXPECT_FALSE(SamePixels(PictureBitmap(Picture::CardBack), PictureBitmap(Picture::CardBackPressed)));
}

TEST(WxPicturesTest, ToolBarIndexOutsideTheStripGivesAnEmptyBitmap) {
  // Both ends of the range are checked: -1, and kToolBarImageCount, one past the last image.
  EXPECT_FALSE(ToolBarImage(-1).IsOk());
  EXPECT_FALSE(ToolBarImage(kToolBarImageCount).IsOk());
}

TEST(WxPicturesTest, ProgramIconComesInEverySizeTheDesktopAsksFor) {
  const wxIconBundle& bundle = ProgramIcon();
  for (int side : {16, 32, 48, 256}) {
    SCOPED_TRACE(side);
    // FALLBACK_NONE makes GetIcon return an invalid icon instead of a nearby size, so every listed
    // size must be present in the bundle itself.
    wxIcon icon = bundle.GetIcon(wxSize(side, side), wxIconBundle::FALLBACK_NONE);
    ASSERT_TRUE(icon.IsOk());
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    EXPECT_EQ(bitmap.GetSize(), wxSize(side, side));
    EXPECT_TRUE(HasContent(bitmap));
  }
}

}  // namespace
}  // namespace brelio
