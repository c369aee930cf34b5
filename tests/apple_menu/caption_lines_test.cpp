#include "apple_menu/caption_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_canvas.h"

namespace brelio {
namespace {

// Every character is 10 pixels wide but "W", which is 30; a line feed is 0.
class FakeMeasurer : public TextMeasurer {
 public:
  int LineWidth(std::wstring_view text) override {
    ++calls;
    int width = 0;
    for (wchar_t c : text) width += c == L'W' ? 30 : c == L'\n' ? 0 : 10;
    return width;
  }
  int calls = 0;
};

TEST(FitTextLine, TakesWhatFitsUpToTheFirstLineFeed) {
  struct Case {
    const wchar_t* text;
    int width;
    int fits;
  };
  const Case cases[] = {
      {L"", 100, 0},
      {L"abc", 100, 3},
      {L"abc", 30, 3},  // exactly as wide as the line
      {L"abc", 29, 2},
      {L"ab\ncd", 100, 2},
      {L"W", 20, 1},    // a first character wider than the line still takes it
      {L"Wab", 20, 1},
      {L"aW", 35, 1},
      {L"\nab", 100, 3},  // only a line feed after the first character ends the line
  };
  for (const Case& c : cases) {
    FakeMeasurer measurer;
    EXPECT_EQ(FitTextLine(measurer, c.text, c.width), c.fits) << "case " << &c - cases;
  }
}

TEST(CaptionLines, BreakAtLineFeedsAndWhereTheLineIsFull) {
  FakeMeasurer measurer;
  using Lines = std::vector<std::wstring_view>;
  EXPECT_EQ(CaptionLines(measurer, L"ab\n\ncd", 100, 10), (Lines{L"ab", L"cd"}));
  EXPECT_EQ(CaptionLines(measurer, L"abcdefg\nh", 30, 10), (Lines{L"abc", L"def", L"g", L"h"}));
  EXPECT_EQ(CaptionLines(measurer, L"abcdefg", 10, 4), (Lines{L"a", L"b", L"c", L"d"}));
  EXPECT_EQ(CaptionLines(measurer, L"", 100, 10), Lines{});
}

TEST(CachedTextMeasurer, MeasuresEachPieceOnceUntilTheFontChanges) {
  RecordingCanvas canvas;  // a character is as wide as the font is high
  CachedTextMeasurer measurer;
  FontSpec font;
  font.height = 18;
  const FontHandle handle = canvas.CreateFont(font);
  canvas.SelectFont(handle);
  measurer.Use(canvas, font);
  EXPECT_EQ(measurer.LineWidth(L"あいう"), 54);

  font.height = 20;
  canvas.SelectFont(canvas.CreateFont(font));
  measurer.Use(canvas, FontSpec{.height = 18});
  EXPECT_EQ(measurer.LineWidth(L"あいう"), 54) << "remembered in the same font";
  measurer.Use(canvas, font);
  EXPECT_EQ(measurer.LineWidth(L"あいう"), 60) << "measured again in another";
}

}  // namespace
}  // namespace brelio
