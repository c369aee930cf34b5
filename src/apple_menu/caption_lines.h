#pragma once

// How a button caption of the on-board menu breaks into lines: at its line feeds, and
// wherever the next character would no longer fit the button's width.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace brelio {

// The width of a text drawn as one line in the font in use.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual int LineWidth(std::wstring_view text) = 0;
};

// Measures on a canvas in one font and remembers what it measured: a caption is
// measured prefix by prefix, and the same captions come back at every painting.
class CachedTextMeasurer : public TextMeasurer {
 public:
  // Measures on `canvas` from now on, which has `font` selected; what was measured in
  // another font is forgotten.
  void Use(Canvas& canvas, const FontSpec& font);
  int LineWidth(std::wstring_view text) override;

 private:
  Canvas* canvas_ = nullptr;
  FontSpec font_;
  std::map<std::wstring, int, std::less<>> widths_;
};

// How many characters from the start of `text` go on one line `width` pixels wide: up
// to the first line feed, and at least one character of a text that is not empty (a
// first character wider than the line still takes the line alone). 0 for an empty text.
int FitTextLine(TextMeasurer& measurer, std::wstring_view text, int width);

// A caption's lines for a line `width` pixels wide: FitTextLine characters at a time,
// the line feeds that follow each line skipped; at most `maxLines`.
std::vector<std::wstring_view> CaptionLines(TextMeasurer& measurer, std::wstring_view text, int width,
                                            int maxLines);

}  // namespace brelio
