#include "apple_menu/apple_menu_painter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "apple_menu/caption_lines.h"
#include "draw/board_figures.h"
#include "model/command_ids.h"

namespace brelio {

namespace {

using namespace board_colour;
// A disabled button is filled grey.
constexpr Colour kGrey = 0xBFBFBF;
// The board is drawn in screen pixels, 96 to the inch.
constexpr int kScreenDotsPerInch = 96;
// Half the brightness of the board shows through the panel.
constexpr int kPanelOpacity = 128;
// Lines counted of a caption, and lines drawn of it.
constexpr int kCountedLines = 10;
constexpr int kDrawnLines = 4;
constexpr unsigned kOneLineCentred = kTextCenter | kTextVCenter | kTextSingleLine;

Rect WholeOf(const Canvas& canvas) { return {0, 0, canvas.GetSize().width, canvas.GetSize().height}; }

// `picture` becomes a copy of what `canvas` shows now.
void CopyBoard(Canvas& canvas, std::unique_ptr<Canvas>& picture) {
  if (!picture || picture->GetSize() != canvas.GetSize()) picture = canvas.CreateOffscreen(canvas.GetSize());
  picture->Blit(WholeOf(*picture), canvas, {0, 0});
}

void DarkenPanel(Canvas& canvas, const Rect& panel) {
  if (panel.IsEmpty()) return;
  // One black pixel stretched over the panel at half opacity.
  std::unique_ptr<Canvas> black = canvas.CreateOffscreen({1, 1});
  black->FillRect({0, 0, 1, 1}, kBlack);
  canvas.AlphaBlend(panel, *black, {0, 0, 1, 1}, kPanelOpacity);
}

Rect FaceOf(const AppleMenuLayout& layout, int cell, bool pressed) {
  return pressed ? layout.PressedFace(cell) : layout.RaisedFace(cell);
}

// The black squares of all twelve cells.
void DrawShadows(Canvas& canvas, const AppleMenuLayout& layout) {
  const int r = layout.corner;
  SelectedPen pen(canvas, canvas.CreatePen(1, kBlack));
  SelectedBrush brush(canvas, canvas.CreateBrush(kBlack));
  for (int cell = 0; cell < kMenuGridButtons; ++cell) canvas.RoundRect(layout.ShadowSquare(cell), r, r);
}

// The faces of the filled cells, white or grey, raised or pressed.
void DrawFaces(Canvas& canvas, const AppleMenuLayout& layout, const AppleMenuButtons& buttons, bool pressed) {
  const int r = layout.corner;
  SelectedPen pen(canvas, canvas.CreatePen(1, kWhite));
  for (int cell = 0; cell < buttons.count; ++cell) {
    SelectedBrush brush(canvas, canvas.CreateBrush(buttons.button[cell].enabled != 0 ? kWhite : kGrey));
    canvas.RoundRect(FaceOf(layout, cell, pressed), r, r);
  }
}

// How far a caption of `lines` lines is moved up so that its lines, one and a half line
// heights apart, stand around the face's middle.
int CaptionLift(int lines, int lineHeight) {
  const int lh = lineHeight;
  if (lines <= 1) return 0;
  if (lines == 2) return 3 * lh / 4;
  if (lines == 3) return lh + 2 * lh / 4;
  return 2 * lh + 2 * lh / 4;
}

struct ButtonCaption {
  std::vector<std::wstring_view> lines;
  int lineHeight = 0;
};

void DrawCaption(Canvas& canvas, const Rect& face, const AppleMenuButton& button, const ButtonCaption& caption) {
  const int count = static_cast<int>(caption.lines.size());
  if (count == 0) return;
  const int lh = caption.lineHeight;
  Rect textRect = face.Offset(0, -CaptionLift(count, lh));
  if (count == 1 && button.bitmapId != 0) textRect = textRect.Offset(0, lh);
  for (int line = 0; line < std::min(count, kDrawnLines); ++line) {
    canvas.DrawText(std::wstring(caption.lines[static_cast<std::size_t>(line)]), textRect, kOneLineCentred);
    textRect = textRect.Offset(0, lh + lh / 2);
  }
}

// Captions, apple marks, submenu arrows and the back arrow, on the raised or the
// pressed faces.
void DrawMarks(Canvas& canvas, const AppleMenuLayout& layout, const AppleMenuPage& page, int currentGroup,
               const AppleMenuButtons& buttons, const std::vector<ButtonCaption>& captions, bool pressed) {
  SelectedFont font(canvas, canvas.CreateFont(InitAppleMenuFont(layout.buttonSize, kScreenDotsPerInch)));
  canvas.SetTextColour(kBlack);
  canvas.SetBackgroundColour(kWhite);
  canvas.SetBackgroundMode(BackgroundMode::Transparent);
  const bool redApples = page.group == currentGroup || page.group == kTopPageGroup;
  for (int cell = 0; cell < buttons.count; ++cell) {
    const AppleMenuButton& button = buttons.button[cell];
    const Rect face = FaceOf(layout, cell, pressed);
    const int w = face.Width();
    const int h = face.Height();
    DrawCaption(canvas, face, button, captions[static_cast<std::size_t>(cell)]);
    if (button.checked == 1) {
      const Rect mark{face.left + w / 32, face.bottom - 2 - h / 5, face.left + w / 32 + w / 4, face.bottom - 2};
      DrawAppleMark(canvas, mark, redApples ? kAppleRed : kAppleGreen);
    }
    if (button.commandId == kPopupMark) {
      DrawSubmenuArrow(canvas, {face.left + 3 * w / 4, face.top + 3 * h / 4, face.right, face.bottom});
    }
    if (cell == 0 && page.pageId != kTopMenuPage) {
      DrawAppleMenuArrow(canvas, face.Offset(-(w + layout.gap), 0), false);
    }
  }
  // Leave the canvas's text as a fresh one has it.
  canvas.SetBackgroundMode(BackgroundMode::Opaque);
}

// Where each button's caption breaks, measured once in the menu font: both pictures
// use the same lines.
std::vector<ButtonCaption> LayOutCaptions(Canvas& canvas, const AppleMenuLayout& layout,
                                          const AppleMenuButtons& buttons, CachedTextMeasurer& measurer) {
  const FontSpec menuFont = InitAppleMenuFont(layout.buttonSize, kScreenDotsPerInch);
  SelectedFont font(canvas, canvas.CreateFont(menuFont));
  measurer.Use(canvas, menuFont);
  std::vector<ButtonCaption> captions(static_cast<std::size_t>(buttons.count));
  for (int cell = 0; cell < buttons.count; ++cell) {
    const AppleMenuButton& button = buttons.button[cell];
    if (button.text == nullptr) continue;
    ButtonCaption& caption = captions[static_cast<std::size_t>(cell)];
    caption.lineHeight = canvas.MeasureText(button.text).height;
    caption.lines = CaptionLines(measurer, button.text, button.rect.Width(), kCountedLines);
  }
  return captions;
}

}  // namespace

FontSpec InitAppleMenuFont(int buttonWidth, int dotsPerInch) {
  const double millimetres = buttonWidth / (dotsPerInch / 25.4);
  FontSpec font;
  font.height = (5 * static_cast<int>(millimetres + 0.5)) / 10;
  font.weight = 400;
  font.italic = false;
  font.underline = false;
  font.faceName = L"ＭＳ Ｐゴシック";
  return font;
}

void DrawAppleMenuArrow(Canvas& canvas, const Rect& rect, bool pressed) {
  const int e = (rect.right - rect.left) / 2;
  const int c = e / 3;
  const int midX = (rect.left + rect.right) / 2;
  const int midY = (rect.top + rect.bottom) / 2;
  SelectedBrush brush(canvas, canvas.CreateBrush(kBlack));
  {
    SelectedPen pen(canvas, canvas.CreatePen(0, kBlack));
    canvas.Pie(rect, {midX, rect.bottom}, {midX, rect.top});
  }
  SelectedPen pen(canvas, canvas.CreatePen(e / 8, pressed ? kBlue : kWhite));
  const int x = rect.right - e / 2;
  const Point chevron[] = {{x, midY + c}, {x - c, midY}, {x, midY - c}};
  canvas.Polyline(chevron, 3);
}

void DrawAppleMenu(Canvas& canvas, const AppleMenuLayout& layout, int pageId, const AppleMenuSource& source,
                   AppleMenuDrawing& drawing) {
  DarkenPanel(canvas, layout.panel);
  const AppleMenuPage* page = FindAppleMenuPage(pageId);
  if (page == nullptr || !layout.HasButtons()) return;
  const AppleMenuButtons buttons = FillAppleMenuButtons(pageId, source, layout);
  const std::vector<ButtonCaption> captions = LayOutCaptions(canvas, layout, buttons, drawing.captionWidths);

  // No face overlaps another cell's shadow, so the shadows, the same in both pictures,
  // are drawn once before the board is copied.
  DrawShadows(canvas, layout);
  CopyBoard(canvas, drawing.pressed);
  DrawFaces(canvas, layout, buttons, false);
  DrawFaces(*drawing.pressed, layout, buttons, true);
  DrawMarks(canvas, layout, *page, source.frame.Group(), buttons, captions, false);
  DrawMarks(*drawing.pressed, layout, *page, source.frame.Group(), buttons, captions, true);
  CopyBoard(canvas, drawing.normal);
}

Rect DrawAppleMenuButton(Canvas& canvas, int button, bool pressed, const AppleMenuLayout& layout, int pageId,
                         AppleMenuDrawing& drawing) {
  if (button == kBackArrowButton) {
    if (pageId == kTopMenuPage) return {};
    const Rect arrow = layout.BackArrow();
    DrawAppleMenuArrow(canvas, arrow, pressed);
    return arrow;
  }
  Canvas* picture = pressed ? drawing.pressed.get() : drawing.normal.get();
  if (button < 0 || button >= kMenuGridButtons || picture == nullptr || picture->GetSize() != canvas.GetSize())
    return {};
  const Rect cell = layout.CellSquare(button);
  canvas.Blit(cell, *picture, {cell.left, cell.top});
  return cell;
}

}  // namespace brelio
