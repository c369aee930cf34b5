// Builds the operating manual (an A4 PDF) from its plain-text source.
//
// The source is a small subset of Markdown, one block per paragraph:
//   # Title                 the title on the first page
//   ## Heading, ### Sub     section headings
//   - item / 1. item        list items; two more spaces of indent nest them one level
//   blank line              ends a paragraph or list item
//   **text**                bold inside any text
// Lines of one paragraph are joined; a line break between two Japanese characters adds
// no blank.
//
// Usage: make_manual SOURCE.md OUTPUT.pdf

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// --- the source ------------------------------------------------------------------

enum class BlockKind { Title, Heading, SubHeading, Paragraph, Bullet, Numbered };

// One parsed unit of the source. Its text stays raw source text until the last loop of ParseSource
// turns it into Pango markup, so AppendLine always joins unescaped text. Title and heading blocks
// keep level 0 and an empty marker.
struct Block {
  BlockKind kind = BlockKind::Paragraph;
  int level = 0;       // nesting of list items
  std::string marker;  // "1." for numbered items
  std::string text;    // Pango markup
};

// Strips blanks from both ends and carriage returns from the end, so CRLF files parse like LF
// ones. A line of only blanks gives an empty string, which ParseSource treats as a blank line.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \r");
  return s.substr(first, last - first + 1);
}

// Counts only leading blanks. ParseSource halves the count, so 0–1 blanks give level 0, 2–3 give
// level 1 and 4 gives level 2.
int IndentOf(const std::string& line) {
  int n = 0;
  while (n < static_cast<int>(line.size()) && line[static_cast<std::size_t>(n)] == ' ') ++n;
  return n;
}

// Any ASCII byte except the blank counts, punctuation included. Every byte of a multi-byte UTF-8
// character is 0x80 or above, so Japanese text never counts.
bool IsAsciiWordByte(unsigned char c) { return c < 0x80 && c != ' '; }

// Joins a continuation line: Japanese text runs on without a blank, Latin words keep one.
void AppendLine(std::string& text, const std::string& line) {
  // A blank goes in only when both sides are ASCII: "see the" and "manual" give "see the manual",
  // while "日本" and "語", or "日本" and "abc", join with nothing between.
  if (!text.empty() && !line.empty() && IsAsciiWordByte(static_cast<unsigned char>(text.back())) &&
      IsAsciiWordByte(static_cast<unsigned char>(line.front()))) {
    text += ' ';
  }
  text += line;
}

// Escapes the markup characters and turns **bold** into Pango's <b>.
std::string ToMarkup(const std::string& text) {
  std::string out;
  bool bold = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each "**" flips bold, and ++i skips its second asterisk; a lone '*' passes through. For
    // example, "a **b** c" becomes "a <b>b</b> c".
    if (text.compare(i, 2, "**") == 0) {
      out += bold ? "</b>" : "<b>";
      bold = !bold;
      ++i;
      continue;
    }
    switch (text[i]) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += text[i];
    }
  }
  // Closes an unpaired "**" so Pango gets balanced tags: "**note" gives "<b>note</b>".
  if (bold) out += "</b>";
  return out;
}

// A numbered item's marker ("12.") or empty when the line is none.
std::string NumberedMarker(const std::string& trimmed) {
  std::size_t digits = 0;
  while (digits < trimmed.size() && trimmed[digits] >= '0' && trimmed[digits] <= '9') ++digits;
  // "12. Step" has 2 digits, '.' at index 2 and a blank at index 3, so it gives "12.". Trimmed
  // text has no trailing blank, so "3." alone or "3.5 mm" is not an item and stays paragraph text.
  if (digits == 0 || digits + 1 >= trimmed.size() || trimmed[digits] != '.' || trimmed[digits + 1] != ' ') return {};
  return trimmed.substr(0, digits + 1);
}

std::vector<Block> ParseSource(std::istream& in) {
  std::vector<Block> blocks;
  Block* open = nullptr;  // the paragraph or item that further lines continue
  std::string line;
  while (std::getline(in, line)) {
    const std::string trimmed = Trim(line);
    // A blank line closes the open paragraph or item; several blank lines in a row act as one.
    if (trimmed.empty()) {
      open = nullptr;
      continue;
    }
    Block block;
    // The prefixes need their blank, so "##Heading" is plain paragraph text.
    if (trimmed.rfind("### ", 0) == 0) {
      block.kind = BlockKind::SubHeading;
      block.text = trimmed.substr(4);
    } else if (trimmed.rfind("## ", 0) == 0) {
      block.kind = BlockKind::Heading;
      block.text = trimmed.substr(3);
    } else if (trimmed.rfind("# ", 0) == 0) {
      block.kind = BlockKind::Title;
      block.text = trimmed.substr(2);
    } else if (trimmed.rfind("- ", 0) == 0) {
      block.kind = BlockKind::Bullet;
      // The level comes from the untrimmed line, because trimming removed the indent.
      block.level = IndentOf(line) / 2;
      block.text = Trim(trimmed.substr(2));
    } else if (std::string marker = NumberedMarker(trimmed); !marker.empty()) {
      block.kind = BlockKind::Numbered;
      block.level = IndentOf(line) / 2;
      block.marker = marker;
      // marker.size() + 1 also skips the blank after the dot.
      block.text = Trim(trimmed.substr(marker.size() + 1));
    } else if (open != nullptr) {
      AppendLine(open->text, trimmed);
      continue;
    } else {
      block.text = trimmed;
    }
    blocks.push_back(block);
    const bool continues = block.kind == BlockKind::Paragraph || block.kind == BlockKind::Bullet ||
                           block.kind == BlockKind::Numbered;
    // Only paragraphs and list items take continuation lines. The pointer is taken after push_back
    // because push_back may move the elements, so an earlier pointer would not stay valid.
    open = continues ? &blocks.back() : nullptr;
  }
  // Markup is made after joining, so bold can span source lines: "**bold" followed by "words**"
  // becomes one <b> run.
  for (auto& block : blocks) block.text = ToMarkup(block.text);
  return blocks;
}

// --- the pages -------------------------------------------------------------------

constexpr double kPageWidth = 595.28;  // A4 in points
constexpr double kPageHeight = 841.89;
constexpr double kMarginLeft = 62;
constexpr double kMarginRight = 62;
constexpr double kMarginTop = 60;
// 841.89 − 70 = 771.89 pt, the lowest point body lines may reach; the footer sits below it.
constexpr double kBodyBottom = kPageHeight - 70;
// 595.28 − 62 − 62 = 471.28 pt.
constexpr double kTextWidth = kPageWidth - kMarginLeft - kMarginRight;
constexpr double kListIndent = 18;

constexpr const char* kFontFamily = "Noto Sans CJK JP";
constexpr const char* kFooterTitle = "ぶれりお四字熟語　操作説明書";

struct Colour {
  double r, g, b;
};
constexpr Colour kInk{0.13, 0.13, 0.15};
constexpr Colour kAppleRed{0.78, 0.12, 0.14};
constexpr Colour kLeafGreen{0.20, 0.55, 0.22};
constexpr Colour kSoftGrey{0.55, 0.55, 0.58};
constexpr Colour kRule{0.86, 0.86, 0.88};

// Lets LayoutPtr drop the layout's GObject reference when it goes out of scope.
struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Lays out and draws from one code path. With a null cairo_t it only moves y_ and page_, which
// counts the pages. With a cairo_t it makes the same page breaks and prints footers reading "page
// / pageCount". y_ is the cursor that every Write method moves down the current page.
class ManualWriter {
 public:
  ManualWriter(PangoContext* context, cairo_t* cr, int pageCount)
      : context_(context), cr_(cr), pageCount_(pageCount) {}

  // Lays out every block; draws only when a cairo context was given. Returns the number
  // of pages used.
  int Write(const std::vector<Block>& blocks) {
    StartPage();
    BlockKind previous = BlockKind::Title;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const Block& block = blocks[i];
      const bool listItem = block.kind == BlockKind::Bullet || block.kind == BlockKind::Numbered;
      const bool previousListItem = previous == BlockKind::Bullet || previous == BlockKind::Numbered;
      switch (block.kind) {
        case BlockKind::Title: WriteTitle(block); break;
        case BlockKind::Heading: WriteHeading(block, 16.0, true); break;
        case BlockKind::SubHeading: WriteHeading(block, 12.5, false); break;
        default:
          // Example: a bullet after a bullet gets 5 pt, and a paragraph after the title or a
          // paragraph gets 11 pt. The first block, or one after a heading, gets none, since
          // headings add their own space below.
          if (listItem && previousListItem) y_ += 5;
          else if (i > 0 && previous != BlockKind::Heading && previous != BlockKind::SubHeading) y_ += 11;
          WriteBody(block);
      }
      previous = block.kind;
    }
    // Closes the last page; earlier pages are closed through NewPage.
    FinishPage();
    return page_;
  }

 private:
  // Sets the font size in absolute points and the wrap width in Pango units. WORD_CHAR wrap lets a
  // run with no break opportunity split between characters. spacing scales the line height by that
  // factor.
  LayoutPtr MakeLayout(const std::string& markup, double size, double width, double spacing) {
    LayoutPtr layout(pango_layout_new(context_));
    PangoFontDescription* font = pango_font_description_from_string(kFontFamily);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_line_spacing(layout.get(), static_cast<float>(spacing));
    pango_layout_set_markup(layout.get(), markup.c_str(), -1);
    return layout;
  }

  // Gives the whole layout's height, all lines included, in points.
  static double HeightOf(PangoLayout* layout) {
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    return static_cast<double>(height) / PANGO_SCALE;
  }

  // Only the drawing pass has a cairo_t, so the counting pass skips this.
  void SetColour(Colour c) {
    if (cr_ != nullptr) cairo_set_source_rgb(cr_, c.r, c.g, c.b);
  }

  // page_ starts at 0, so the first page is 1 and Write returns the page count.
  void StartPage() {
    ++page_;
    y_ = kMarginTop;
  }

  // The footer sits at 797.89 pt, with its rule at 789.89 pt below the body bottom. Both layouts
  // start at the left margin and span the text width, and right alignment puts the page number at
  // the right edge.
  void FinishPage() {
    if (cr_ == nullptr) return;
    const double footerY = kPageHeight - 44;
    SetColour(kRule);
    cairo_set_line_width(cr_, 0.6);
    cairo_move_to(cr_, kMarginLeft, footerY - 8);
    cairo_line_to(cr_, kPageWidth - kMarginRight, footerY - 8);
    cairo_stroke(cr_);

    SetColour(kSoftGrey);
    LayoutPtr title = MakeLayout(kFooterTitle, 8, kTextWidth, 0);
    cairo_move_to(cr_, kMarginLeft, footerY);
    pango_cairo_show_layout(cr_, title.get());

    const std::string number = std::to_string(page_) + " / " + std::to_string(pageCount_);
    LayoutPtr numberLayout = MakeLayout(number, 9, kTextWidth, 0);
    pango_layout_set_alignment(numberLayout.get(), PANGO_ALIGN_RIGHT);
    cairo_move_to(cr_, kMarginLeft, footerY);
    pango_cairo_show_layout(cr_, numberLayout.get());
    cairo_show_page(cr_);
  }

  void NewPage() {
    // The page is finished before page_ advances, so the footer carries the old page's number.
    FinishPage();
    StartPage();
  }

  // Places a layout line by line, breaking to a new page where a line would cross the
  // bottom margin. A marker (a bullet or number) is drawn beside the first line.
  void PlaceLayout(PangoLayout* layout, double x, Colour colour, PangoLayout* marker = nullptr,
                   double markerX = 0) {
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    // Line extents are relative to the layout's top, so origin plus a line's top gives its page
    // position.
    double origin = y_;  // page position of the layout's top
    double bottom = y_;
    bool first = true;
    do {
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(iter, nullptr, &logical);
      const double top = static_cast<double>(logical.y) / PANGO_SCALE;
      const double height = static_cast<double>(logical.height) / PANGO_SCALE;
      // A line that already starts at or above the top margin is never moved, so a line taller
      // than the body is placed instead of breaking page after page.
      if (origin + top + height > kBodyBottom && origin + top > kMarginTop) {
        NewPage();
        // This shift puts the breaking line's top at the top margin, and later lines follow it.
        // Example: origin 740, top 40, height 15 gives 795 > 771.89, so origin becomes 60 − 40 =
        // 20.
        origin = y_ - top;
      }
      // The iterator's baseline is also relative to the layout's top; each line is drawn starting
      // at its baseline.
      const double baseline = origin + static_cast<double>(pango_layout_iter_get_baseline(iter)) / PANGO_SCALE;
      if (cr_ != nullptr) {
        SetColour(colour);
        cairo_move_to(cr_, x, baseline);
        pango_cairo_show_layout_line(cr_, pango_layout_iter_get_line_readonly(iter));
        if (first && marker != nullptr) {
          // The marker is always red, whatever the text colour.
          SetColour(kAppleRed);
          cairo_move_to(cr_, markerX, baseline);
          pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(marker, 0));
        }
      }
      first = false;
      bottom = origin + top + height;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    // The cursor ends at the bottom of the last line placed, on whichever page it landed.
    y_ = bottom;
  }

  // A small apple beside the title: a red body, a stem and a leaf.
  void DrawApple(double cx, double cy, double r) {
    // Only the drawing pass draws; the apple does not move the cursor.
    if (cr_ == nullptr) return;
    cairo_save(cr_);
    SetColour(kAppleRed);
    // Two overlapping circles, 0.38 r left and right of centre with radius 0.72 r, form the body.
    cairo_arc(cr_, cx - r * 0.38, cy, r * 0.72, 0, 2 * G_PI);
    cairo_arc(cr_, cx + r * 0.38, cy, r * 0.72, 0, 2 * G_PI);
    cairo_fill(cr_);
    SetColour({0.42, 0.26, 0.13});
    cairo_set_line_width(cr_, r * 0.14);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr_, cx, cy - r * 0.45);
    cairo_curve_to(cr_, cx, cy - r * 0.8, cx + r * 0.1, cy - r * 0.95, cx + r * 0.2, cy - r * 1.05);
    cairo_stroke(cr_);
    SetColour(kLeafGreen);
    cairo_translate(cr_, cx + r * 0.45, cy - r * 0.85);
    cairo_rotate(cr_, -0.5);
    // The unit circle drawn next becomes an ellipse 0.42 r by 0.2 r, tilted by −0.5 rad.
    // cairo_restore then undoes the translate, rotate and scale.
    cairo_scale(cr_, r * 0.42, r * 0.2);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * G_PI);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }

  void WriteTitle(const Block& block) {
    y_ += 6;
    // With radius 16, centred 16 pt in from the margin, the apple fills the 44 pt left free by the
    // title text's offset.
    DrawApple(kMarginLeft + 16, y_ + 20, 16);
    LayoutPtr layout = MakeLayout("<b>" + block.text + "</b>", 24, kTextWidth - 44, 1.2);
    PlaceLayout(layout.get(), kMarginLeft + 44, kInk);
    y_ += 8;
    if (cr_ != nullptr) {
      SetColour(kAppleRed);
      // A red stripe 2.2 pt thick and, 3.4 pt below, a green one 0.8 pt thick run under the title
      // across the text width.
      cairo_rectangle(cr_, kMarginLeft, y_, kTextWidth, 2.2);
      cairo_fill(cr_);
      SetColour(kLeafGreen);
      cairo_rectangle(cr_, kMarginLeft, y_ + 3.4, kTextWidth, 0.8);
      cairo_fill(cr_);
    }
    y_ += 14;
  }

  void WriteHeading(const Block& block, double size, bool major) {
    LayoutPtr layout = MakeLayout("<b>" + block.text + "</b>", size, kTextWidth - 12, 1.2);
    // Measured before placing, for the room check below.
    const double height = HeightOf(layout.get());
    // The space above is added before the check, so a break resets y_ to the top margin and drops
    // that space. Example: at y_ 700, a 19 pt major heading moves to 720; 720 + 19 + 48 = 787 >
    // 771.89, so it starts a new page.
    y_ += major ? 20 : 12;
    // Keep a heading with the first lines of its text.
    if (y_ + height + 48 > kBodyBottom) NewPage();
    const double top = y_;
    const double x = major ? kMarginLeft + 12 : kMarginLeft;
    PlaceLayout(layout.get(), x, major ? kInk : kLeafGreen);
    if (major && cr_ != nullptr) {
      SetColour(kAppleRed);
      // The red bar runs from 2 pt below the heading's top to 2 pt above its bottom, and the grey
      // rule lies 4 pt below it.
      cairo_rectangle(cr_, kMarginLeft, top + 2, 4.5, y_ - top - 4);
      cairo_fill(cr_);
      SetColour(kRule);
      cairo_set_line_width(cr_, 0.8);
      cairo_move_to(cr_, kMarginLeft, y_ + 4);
      cairo_line_to(cr_, kPageWidth - kMarginRight, y_ + 4);
      cairo_stroke(cr_);
    }
    y_ += major ? 10 : 4;
  }

  void WriteBody(const Block& block) {
    constexpr double kBodySize = 10.5;
    constexpr double kSpacing = 1.4;
    if (block.kind == BlockKind::Paragraph) {
      LayoutPtr layout = MakeLayout(block.text, kBodySize, kTextWidth, kSpacing);
      PlaceLayout(layout.get(), kMarginLeft, kInk);
      return;
    }
    // Markers indent 18 pt per level: 66 pt at level 0 and 84 pt at level 1. Text follows 18 pt
    // after a number or 13 pt after a bullet.
    const double markerX = kMarginLeft + 4 + block.level * kListIndent;
    const double textX = markerX + (block.kind == BlockKind::Numbered ? 18 : 13);
    const std::string markerText = block.kind == BlockKind::Numbered ? "<b>" + block.marker + "</b>"
                                                                     : (block.level == 0 ? "●" : "・");
    // Top-level bullets use a small ● at 6.5 pt, nudged 1.5 pt right; nested bullets use ・ at body
    // size.
    LayoutPtr marker = MakeLayout(markerText, block.kind == BlockKind::Bullet && block.level == 0 ? 6.5 : kBodySize,
                                  40, 0);
    // The width runs to the right margin, so every list level wraps at the same right edge.
    LayoutPtr layout = MakeLayout(block.text, kBodySize, kPageWidth - kMarginRight - textX, kSpacing);
    PlaceLayout(layout.get(), textX, kInk, marker.get(), block.level == 0 && block.kind == BlockKind::Bullet
                                                             ? markerX + 1.5
                                                             : markerX);
  }

  PangoContext* context_;
  cairo_t* cr_;
  int pageCount_;
  int page_ = 0;
  double y_ = 0;
};

PangoContext* MakeContext() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  // Points as user units, and unhinted metrics so the counting pass and the drawing pass
  // break lines alike.
  pango_cairo_context_set_resolution(context, 72);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // Marks the text as Japanese for Pango, which uses the language when it chooses fonts and breaks
  // lines.
  PangoLanguage* japanese = pango_language_from_string("ja");
  pango_context_set_language(context, japanese);
  return context;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_manual SOURCE.md OUTPUT.pdf\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "make_manual: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::vector<Block> blocks = ParseSource(in);
  // A source of only blank lines gives no blocks.
  if (blocks.empty()) {
    std::cerr << "make_manual: " << argv[1] << " holds no text\n";
    return 1;
  }

  PangoContext* context = MakeContext();
  // The counting pass has no cairo_t. Both passes share one context and the same layout logic, so
  // they make the same breaks and the drawn footers show the right total.
  const int pages = ManualWriter(context, nullptr, 0).Write(blocks);

  // Write next to the target and rename, so an interrupted build leaves no broken manual.
  const std::string output = argv[2];
  const std::string partial = output + ".part";
  // PDF user units are points, so the A4 sizes in points pass straight through.
  cairo_surface_t* surface = cairo_pdf_surface_create(partial.c_str(), kPageWidth, kPageHeight);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, kFooterTitle);
  cairo_t* cr = cairo_create(surface);
  ManualWriter(context, cr, pages).Write(blocks);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  // Cairo keeps write errors on the surface, so its status is read after finish has flushed the
  // file.
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  g_object_unref(context);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << "make_manual: cannot write " << partial << ": " << cairo_status_to_string(status) << "\n";
    // A failed build leaves no .part file behind.
    std::remove(partial.c_str());
    return 1;
  }
  // Only a complete, checked file replaces the output.
  if (std::rename(partial.c_str(), output.c_str()) != 0) {
    std::perror("make_manual: rename");
    return 1;
  }
  return 0;
}
