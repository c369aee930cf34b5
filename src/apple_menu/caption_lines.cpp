/*
 * Breaks a caption into lines that fit a width. Each prefix is measured through a cache of widths
 * that is emptied only when the font changes, so the same pieces are measured once across
 * paintings.
 */
#include "apple_menu/caption_lines.h"

namespace brelio {

void CachedTextMeasurer::Use(Canvas& canvas, const FontSpec& font) {
  canvas_ = &canvas;
  if (font == font_) return;
  font_ = font;
  widths_.clear();
}

int CachedTextMeasurer::LineWidth(std::wstring_view text) {
  if (auto known = widths_.find(text); known != widths_.end()) return known->second;
  // With no canvas given by Use yet, every width counts as 0, and that 0 is cached too.
  const int width = canvas_ != nullptr ? canvas_->MeasureText(std::wstring(text)).width : 0;
  widths_.emplace(text, width);
  return width;
}

int FitTextLine(TextMeasurer& measurer, std::wstring_view text, int width) {
  const int length = static_cast<int>(text.size());
  if (length == 0) return 0;
  // A first character wider than the line is still taken alone, so every call on non-empty text
  // moves forward.
  if (measurer.LineWidth(text.substr(0, 1)) > width) return 1;
  for (int i = 1;; ++i) {
    if (i == length) return length;
    if (text[static_cast<std::size_t>(i)] == L'\n') return i;
    // Prefixes grow one character at a time; the result is the last length that still fit, or the
    // length up to a line feed.
    if (measurer.LineWidth(text.substr(0, static_cast<std::size_t>(i) + 1)) > width) return i;
  }
}

std::vector<std::wstring_view> CaptionLines(TextMeasurer& measurer, std::wstring_view text, int width,
                                            int maxLines) {
  std::vector<std::wstring_view> lines;
  while (static_cast<int>(lines.size()) < maxLines) {
    const int count = FitTextLine(measurer, text, width);
    if (count == 0) break;
    lines.push_back(text.substr(0, static_cast<std::size_t>(count)));
    text.remove_prefix(static_cast<std::size_t>(count));
    while (!text.empty() && text.front() == L'\n') text.remove_prefix(1);
  }
  return lines;
}

}  // namespace brelio
