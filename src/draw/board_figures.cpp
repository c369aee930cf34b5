/*
 * Draws the apple mark and the submenu arrow from fixed outlines in design units. Each figure is
 * fitted to its target rectangle by FitInto, selects its own black pen and brush for the whole
 * drawing, and draws each part with a pen and brush made for that part alone, through the scaled
 * primitives. An apple's flags pick its mirror and its body colour; the arrow is always mirrored
 * left to right.
 */
#include "draw/board_figures.h"

#include "draw/scaled_primitives.h"

namespace brelio {

namespace {

using namespace board_colour;

constexpr int kAppleWidth = 3630;
constexpr int kAppleHeight = 3720;
constexpr int kArrowWidth = 1800;
constexpr int kArrowHeight = 1200;

constexpr Point kAppleBody[] = {
    {0, 1166},     {-91, 1433},   {-703, 1634},  {-1047, 1420}, {-1715, 1049}, {-2010, -136},
    {-1623, -1119}, {-1477, -1415}, {-1195, -1633}, {-609, -1568}, {-338, -1542}, {-52, -1363},
    {0, -1152},    {52, -1363},   {338, -1542},  {609, -1568},  {1195, -1633}, {1477, -1415},
    {1623, -1119}, {2010, -136},  {1715, 1049},  {1047, 1420},  {703, 1634},   {91, 1433},
    {0, 1166}};
constexpr Point kAppleStem[] = {{0, 0}, {212, -71}, {476, 564}, {180, 150}, {0, 0}};
constexpr Point kAppleLeaf[] = {
    {218, -467},  {103, -419},  {-29, -426},  {-168, -433}, {-381, -433}, {-607, -463}, {-857, -413},
    {-1057, -350}, {-1144, -160}, {-1250, -13}, {-1143, -14}, {-997, 7},    {-833, 35},   {-547, 61},
    {-206, -12},  {-10, -165},  {86, -246},   {182, -328},  {218, -467}};
constexpr Point kAppleVein[] = {{0, 0}, {381, -224}, {966, -74}, {1317, -341}};
constexpr Point kArrow[] = {{0, 0},       {600, 600},   {600, 200}, {1200, 200},
                            {1200, -200}, {600, -200}, {600, -600}, {0, 0}};

// Where a figure lands in its target: the centre of the rectangle and the scale at
// which its design box fits (the width ratio when both ratios are equal).
struct Fit {
  int x0;
  int y0;
  double scale;
};

// The smaller ratio wins, so the whole design box fits. For a 100 x 100 target at (0, 0), byWidth
// is 100/3630 ≈ 0.0275 and byHeight is 100/3720 ≈ 0.0269, so the apple takes 0.0269 and is centred
// on (50, 50).
Fit FitInto(const Rect& target, int designWidth, int designHeight) {
  const double byWidth = static_cast<double>(target.right - target.left) / designWidth;
  const double byHeight = static_cast<double>(target.bottom - target.top) / designHeight;
  return {(target.left + target.right) / 2, (target.top + target.bottom) / 2,
          byHeight < byWidth ? byHeight : byWidth};
}

// The figure's own black pen and brush, selected for its whole drawing; the
// canvas's pen and brush come back when the figure is done.
class BasePair {
 public:
  // Built before any shape pen and destroyed after the last one, so each part's pen and brush are
  // released back onto this black pair rather than onto the canvas's own.
  explicit BasePair(Canvas& canvas)
      : pen_(canvas, canvas.CreatePen(1, kBlack)), brush_(canvas, canvas.CreateBrush(kBlack)) {}

 private:
  SelectedPen pen_;
  SelectedBrush brush_;
};

// Draws one shape with a pen and brush made for it alone.
template <typename Draw>
void WithShapePen(Canvas& canvas, int penWidth, Colour penColour, Colour brushColour, Draw draw) {
  // Both selections end when the function returns, right after `draw`, so no part's colour reaches
  // the next part.
  SelectedPen pen(canvas, canvas.CreatePen(penWidth, penColour));
  SelectedBrush brush(canvas, canvas.CreateBrush(brushColour));
  draw();
}

// Only the two low bits are read, so the colour bits above them never change the mirror.
MirrorCode MirrorOfFlags(int flags) {
  switch (flags & (kAppleMirrorLeftRight | kAppleMirrorTopBottom)) {
    case kAppleMirrorLeftRight: return MirrorCode::LeftRight;
    case kAppleMirrorTopBottom: return MirrorCode::TopBottom;
    case kAppleMirrorLeftRight | kAppleMirrorTopBottom: return MirrorCode::Both;
    default: return MirrorCode::None;
  }
}

}  // namespace

void DrawAppleMark(Canvas& canvas, const Rect& target, int flags) {
  if (target.IsEmpty()) return;
  const Fit fit = FitInto(target, kAppleWidth, kAppleHeight);
  const MirrorCode mirror = MirrorOfFlags(flags);
  // Only eight colours exist; the index wraps rather than reading past the table.
  const int colourIndex = (flags >> 2) & 7;
  const bool white = colourIndex == 7;
  // Rounded like every other scaled length: at scale 0.02 this is T(0.4 + 0.5) = 0.
  const int outline = ScaledLength(fit.scale, 20);

  // Must outlive every WithShapePen call below.
  BasePair base(canvas);
  WithShapePen(canvas, outline, kBlack, AppleMarkColors[colourIndex], [&] {
    ScaledPolyBezier(canvas, kAppleBody, fit.x0, fit.y0, Fill::Filled, mirror, -1,
                     333, fit.scale);
  });
  WithShapePen(canvas, outline, kBlack, kBlack, [&] {
    ScaledPolyline(canvas, kAppleStem, fit.x0, fit.y0, Fill::Filled, mirror, -472,
                   -1428, fit.scale);
  });
  // A white apple keeps its leaf white instead of green.
  WithShapePen(canvas, outline, kBlack, white ? kWhite : kGreen, [&] {
    ScaledPolyBezier(canvas, kAppleLeaf, fit.x0, fit.y0, Fill::Filled, mirror, 973,
                     -1400, fit.scale);
  });
  if (!white) {
    // Half a design unit, rounded, so any scale below 1 gives a width of 0.
    const int veinWidth = static_cast<int>(fit.scale * 50 / 100 + 0.5);
    WithShapePen(canvas, veinWidth, kBlack, kBlack, [&] {
      ScaledPolyBezier(canvas, kAppleVein, fit.x0, fit.y0, Fill::Open, mirror, -306,
                       -1455, fit.scale);
    });
  }
}

// Takes the rectangle by value but only reads it.
void DrawSubmenuArrow(Canvas& canvas, Rect target) {
  if (target.IsEmpty()) return;
  const Fit fit = FitInto(target, kArrowWidth, kArrowHeight);
  BasePair base(canvas);
  WithShapePen(canvas, ScaledLength(fit.scale, 20), kBlack, kBlue, [&] {
    // The design tip (0, 0) lies left of the shaft. With dx -900 and the left-right mirror it
    // lands right of the origin, so the arrow points right. At scale 0.05 the tip maps to x0 + 44
    // and the shaft's end (1200, 200) maps to x0 - 15.
    ScaledPolyline(canvas, kArrow, fit.x0, fit.y0, Fill::Filled, MirrorCode::LeftRight,
                   -900, 0, fit.scale);
  });
}

}  // namespace brelio
