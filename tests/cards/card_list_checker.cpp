/*
 * Checks a list of card shapes, and the drawing made from it, against stated rules, collecting
 * every mismatch as a line of text rather than stopping at the first. CheckCardList runs its
 * checks in a fixed order into one fault list: point counts, totals, each turned pair, the rule
 * that each entry is used once, extents, given entries, and pen tallies or palette.
 * CheckCardDrawing draws onto a counting canvas at a 670 by 1153 target and compares what was
 * drawn and made with the totals. CheckStrokesOnCard compares how far each entry paints past
 * kCardBox with the listed overhang ranges.
 */
#include "cards/card_list_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "platform/recording_canvas.h"

namespace brelio::testing {

namespace {

// Prefixes a fault with its entry index: At(7) gives "entry 7: ".
std::string At(int index) { return "entry " + std::to_string(index) + ": "; }

// Only Bezier and Poly shapes carry points; the other kinds are placed by their box.
bool HasPoints(ShapeKind kind) { return kind == ShapeKind::Bezier || kind == ShapeKind::Poly; }

// RoundRect and Ellipse count as filled whatever their flag says, so the totals and the pair
// checks treat them as filled even where CheckCounts reports the flag unset.
bool IsFilled(const CardShape& shape) {
  return shape.filled == Fill::Filled || shape.kind == ShapeKind::RoundRect || shape.kind == ShapeKind::Ellipse;
}

std::string Describe(Point p) {
  std::ostringstream text;
  text << "(" << p.x << ", " << p.y << ")";
  return text.str();
}

// A point shape must have 1 to 256 points, and a Bezier chain must have a count of the form 3n+1:
// one start point, then three per segment. So 4, 7 and 10 pass while 6 fails. A box shape must
// have no points.
void CheckCounts(std::span<const CardShape> list, std::vector<std::string>& faults) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const CardShape& shape = list[i];
    const int count = static_cast<int>(shape.points.size());
    if (HasPoints(shape.kind)) {
      if (count < 1 || count > 256) faults.push_back(At(i) + std::to_string(count) + " points");
      if (shape.kind == ShapeKind::Bezier && count % 3 != 1) {
        faults.push_back(At(i) + "a Bezier of " + std::to_string(count) + " points");
      }
    } else if (count != 0) {
      faults.push_back(At(i) + "a box shape with points");
    }
    if ((shape.kind == ShapeKind::RoundRect || shape.kind == ShapeKind::Ellipse) && shape.filled != Fill::Filled) {
      faults.push_back(At(i) + "a rounded rectangle or ellipse not marked filled");
    }
  }
}

// Recounts kinds, points and filled shapes from the list. Each total that differs from `want` is
// reported by name, for example "Poly points: 40 where 42 are due".
void CheckTotals(std::span<const CardShape> list, const CardTotals& want, std::vector<std::string>& faults) {
  CardTotals got;
  got.shapes = static_cast<int>(list.size());
  for (const CardShape& shape : list) {
    const int count = static_cast<int>(shape.points.size());
    switch (shape.kind) {
      case ShapeKind::Bezier: ++got.bezier; got.bezierPoints += count; break;
      case ShapeKind::Poly: ++got.poly; got.polyPoints += count; break;
      case ShapeKind::Rect: ++got.rect; break;
      case ShapeKind::RoundRect: ++got.roundRect; break;
      case ShapeKind::Ellipse: ++got.ellipse; break;
    }
    if (IsFilled(shape)) ++got.filled;
  }
  const std::pair<const char*, std::pair<int, int>> totals[] = {
      {"shapes", {got.shapes, want.shapes}},       {"Bezier", {got.bezier, want.bezier}},
      {"Bezier points", {got.bezierPoints, want.bezierPoints}},
      {"Poly", {got.poly, want.poly}},             {"Poly points", {got.polyPoints, want.polyPoints}},
      {"Rect", {got.rect, want.rect}},             {"RoundRect", {got.roundRect, want.roundRect}},
      {"Ellipse", {got.ellipse, want.ellipse}},    {"filled", {got.filled, want.filled}},
  };
  for (const auto& [name, values] : totals) {
    if (values.first != values.second) {
      std::ostringstream fault;
      fault << name << ": " << values.first << " where " << values.second << " are due";
      faults.push_back(fault.str());
    }
  }
}

// A pair states that entry `copy` is entry `source` turned half round. Each coordinate c, taken
// after adding its shape's own dx, dy, becomes sums minus c. An index outside the list ends the
// check for that pair.
void CheckPair(std::span<const CardShape> list, const TurnedPair& pair, std::vector<std::string>& faults) {
  const int size = static_cast<int>(list.size());
  if (pair.copy < 0 || pair.copy >= size || pair.source < 0 || pair.source >= size) {
    faults.push_back(At(pair.copy) + "pair outside the list");
    return;
  }
  const CardShape& copy = list[pair.copy];
  const CardShape& source = list[pair.source];
  const std::string where = At(pair.copy) + "copy of " + std::to_string(pair.source) + ": ";
  if (copy.kind != source.kind || copy.penWidth != source.penWidth || copy.penColor != source.penColor ||
      IsFilled(copy) != IsFilled(source) || (IsFilled(copy) && copy.brushColor != source.brushColor)) {
    faults.push_back(where + "kind, pen or fill differs");
  }
  // Under the turn the box corners swap: the copy's left is sums.x minus the source's right. With
  // sums.x 670, a source right of 100 and dx 0, the copy's left must be 570.
  if (!HasPoints(source.kind)) {
    const DesignBox& b = source.box;
    const DesignBox want = {pair.sums.x - (b.right + source.dx), pair.sums.y - (b.bottom + source.dy),
                            pair.sums.x - (b.left + source.dx), pair.sums.y - (b.top + source.dy)};
    const DesignBox got = {copy.box.left + copy.dx, copy.box.top + copy.dy, copy.box.right + copy.dx,
                           copy.box.bottom + copy.dy};
    if (!(got == want)) faults.push_back(where + "box is not the turned box");
    return;
  }
  const int count = static_cast<int>(source.points.size());
  if (static_cast<int>(copy.points.size()) != count) {
    faults.push_back(where + "point count differs");
    return;
  }
  for (int k = 0; k < count; ++k) {
    // With the reversed order the copy runs backwards, so copy point k is compared with source
    // point count-1-k.
    const int from = pair.order == PointOrder::Same ? k : count - 1 - k;
    const Point s = source.points[from];
    const Point want = {pair.sums.x - (s.x + source.dx), pair.sums.y - (s.y + source.dy)};
    const Point got = {copy.points[k].x + copy.dx, copy.points[k].y + copy.dy};
    // Only points listed in movedPoints may stray, and then by at most movedLimit on each axis;
    // every other point must land exactly.
    const bool mayMove = std::find(pair.movedPoints.begin(), pair.movedPoints.end(), k) != pair.movedPoints.end();
    const int limit = mayMove ? pair.movedLimit : 0;
    if (std::abs(got.x - want.x) > limit || std::abs(got.y - want.y) > limit) {
      faults.push_back(where + "point " + std::to_string(k) + " at " + Describe(got) + ", turned " + Describe(want));
    }
  }
}

// Every entry must appear exactly once across all pairs, as copy or source, and singles. An entry
// named twice, or not at all, is reported with its count.
void CheckEveryEntryPlaced(std::span<const CardShape> list, const CardListRules& rules,
                           std::vector<std::string>& faults) {
  std::map<int, int> uses;
  for (const TurnedPair& pair : rules.pairs) {
    ++uses[pair.copy];
    ++uses[pair.source];
  }
  for (int single : rules.singles) ++uses[single];
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (uses[i] != 1) {
      faults.push_back(At(i) + "belongs to " + std::to_string(uses[i]) + " pairs or singles, not one");
    }
  }
}

// The first point sets the box to that point alone; later points only widen it. `any` records
// whether a point has been seen.
void Include(DesignBox& bounds, bool& any, int x, int y) {
  if (!any) {
    bounds = {x, y, x, y};
    any = true;
  }
  bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
            std::max(bounds.bottom, y)};
}

// Boxes the offset points of entries first..last, stopping at the end of the list; a box shape
// adds its two corners. A range that holds no entry of the list is always reported, since `any`
// stays false.
void CheckExtent(std::span<const CardShape> list, const Extent& extent, std::vector<std::string>& faults) {
  DesignBox bounds;
  bool any = false;
  for (int i = extent.first; i <= extent.last && i < static_cast<int>(list.size()); ++i) {
    const CardShape& shape = list[i];
    if (HasPoints(shape.kind)) {
      for (const Point& p : shape.points) Include(bounds, any, p.x + shape.dx, p.y + shape.dy);
    } else {
      Include(bounds, any, shape.box.left + shape.dx, shape.box.top + shape.dy);
      Include(bounds, any, shape.box.right + shape.dx, shape.box.bottom + shape.dy);
    }
  }
  // The stated box is the box of the points: every side is reached, none passed.
  const DesignBox& box = extent.box;
  if (!any || !(bounds == box)) {
    std::ostringstream fault;
    fault << "entries " << extent.first << ".." << extent.last << " span x " << bounds.left << ".." << bounds.right
          << ", y " << bounds.top << ".." << bounds.bottom << " where the box is x " << box.left << ".."
          << box.right << ", y " << box.top << ".." << box.bottom;
    faults.push_back(fault.str());
  }
}

// A given entry pins one entry exactly: its offset, and its box or every point, with no tolerance.
// A wrong offset is reported and the shape is still compared.
void CheckGiven(std::span<const CardShape> list, const GivenEntry& given, std::vector<std::string>& faults) {
  if (given.index < 0 || given.index >= static_cast<int>(list.size())) {
    faults.push_back(At(given.index) + "given entry outside the list");
    return;
  }
  const CardShape& shape = list[given.index];
  const Point offset = {shape.dx, shape.dy};
  if (!(offset == given.offset)) {
    faults.push_back(At(given.index) + "offset " + Describe(offset) + " where " + Describe(given.offset) +
                     " is given");
  }
  if (!HasPoints(shape.kind)) {
    if (!(shape.box == given.box)) faults.push_back(At(given.index) + "box differs from the given box");
    return;
  }
  if (shape.points.size() != given.points.size()) {
    faults.push_back(At(given.index) + std::to_string(shape.points.size()) + " points where " +
                     std::to_string(given.points.size()) + " are given");
    return;
  }
  for (std::size_t k = 0; k < given.points.size(); ++k) {
    if (!(shape.points[k] == given.points[k])) {
      faults.push_back(At(given.index) + "point " + std::to_string(k) + " at " + Describe(shape.points[k]) +
                       " where " + Describe(given.points[k]) + " is given");
    }
  }
}

// Name turns a key into text for CompareCounts and CompareNamed. A width prints as a decimal
// number.
std::string Name(int width) { return std::to_string(width); }

// A colour prints as six upper-case hex digits with leading zeros, so 255 prints as 0x0000FF.
std::string Name(Colour colour) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << std::setfill('0') << std::setw(6) << colour;
  return text.str();
}

// Compares per-key counts over the union of both maps' keys, with an absent key counting 0. A
// value that is used but not due, or due but unused, is therefore reported.
template <typename Key>
void CompareCounts(const char* what, const std::map<Key, int>& got, const std::map<Key, int>& want,
                   std::vector<std::string>& faults) {
  std::set<Key> keys;
  for (const auto& [key, count] : got) keys.insert(key);
  for (const auto& [key, count] : want) keys.insert(key);
  for (const Key& key : keys) {
    const int gotCount = got.contains(key) ? got.at(key) : 0;
    const int wantCount = want.contains(key) ? want.at(key) : 0;
    if (gotCount != wantCount) {
      faults.push_back(std::string(what) + " " + Name(key) + ": " + std::to_string(gotCount) + " entries where " +
                       std::to_string(wantCount) + " are due");
    }
  }
}

// Compares only which values appear, and lists both sets whole when they differ.
template <typename Key>
void CompareNamed(const char* what, const std::set<Key>& got, const std::set<Key>& want,
                  std::vector<std::string>& faults) {
  if (got == want) return;
  auto names = [](const std::set<Key>& keys) {
    std::string text;
    for (const Key& key : keys) text += " " + Name(key);
    return text;
  };
  faults.push_back(std::string(what) + " used:" + names(got) + " where" + names(want) + " are named");
}

// Either rule may be absent. Tallies compare how many entries use each width or colour; a palette
// compares only the sets of values used.
void CheckPens(std::span<const CardShape> list, const CardListRules& rules, std::vector<std::string>& faults) {
  if (rules.tallies) {
    const CardListTallies got = TallyCardList(list);
    CompareCounts("pen width", got.penWidths, rules.tallies->penWidths, faults);
    CompareCounts("pen colour", got.penColours, rules.tallies->penColours, faults);
    CompareCounts("fill colour", got.fillColours, rules.tallies->fillColours, faults);
  }
  if (rules.palette) {
    const CardListPalette got = PaletteOf(list);
    CompareNamed("pen widths", got.penWidths, rules.palette->penWidths, faults);
    CompareNamed("pen colours", got.penColours, rules.palette->penColours, faults);
    CompareNamed("fill colours", got.fillColours, rules.palette->fillColours, faults);
  }
}

// The extent of a figure in design units, as doubles.
struct FigureExtent {
  // The sides start inverted at plus and minus infinity, so the first Add sets all four.
  double left = HUGE_VAL;
  double top = HUGE_VAL;
  double right = -HUGE_VAL;
  double bottom = -HUGE_VAL;
  void Add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// Gives the Bernstein form of one coordinate of a cubic Bézier at t: t of 0 gives p0, and t of 1
// gives p3.
double Cubic(double p0, double p1, double p2, double p3, double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The parameters in (0, 1) where one coordinate of a cubic segment turns back.
std::vector<double> TurningPoints(double p0, double p1, double p2, double p3) {
  // The derivative divided by 3: a t^2 + b t + c.
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  std::vector<double> roots;
  // When a is near zero the derivative is linear, with the single root -c/b. If b is near zero
  // too, the slope is constant and the coordinate never turns.
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12) roots.push_back(-c / b);
  } else if (const double d = b * b - 4 * a * c; d >= 0) {
    roots.push_back((-b + std::sqrt(d)) / (2 * a));
    roots.push_back((-b - std::sqrt(d)) / (2 * a));
  }
  // Roots at or beyond 0 and 1 are dropped, because the segment's end points are added on their
  // own. For 0, 3, 3, 0: a is 0, b is -6 and c is 3, giving t = 0.5, where Cubic gives 2.25 rather
  // than the control value 3.
  std::erase_if(roots, [](double t) { return t <= 0 || t >= 1; });
  return roots;
}

// For a Bezier, the extent follows the curve itself rather than its control points: each segment
// adds its end point and every turning point on x or y. The loop steps three points at a time, and
// k + 3 < size skips a trailing partial segment.
FigureExtent ExtentOf(const CardShape& shape) {
  FigureExtent extent;
  auto at = [&](std::size_t k) { return Point{shape.points[k].x + shape.dx, shape.points[k].y + shape.dy}; };
  switch (shape.kind) {
    case ShapeKind::Bezier:
      // A filled chain is closed by a straight line between points already counted.
      if (!shape.points.empty()) extent.Add(at(0).x, at(0).y);
      for (std::size_t k = 0; k + 3 < shape.points.size(); k += 3) {
        const Point p[4] = {at(k), at(k + 1), at(k + 2), at(k + 3)};
        extent.Add(p[3].x, p[3].y);
        std::vector<double> ts = TurningPoints(p[0].x, p[1].x, p[2].x, p[3].x);
        const std::vector<double> ys = TurningPoints(p[0].y, p[1].y, p[2].y, p[3].y);
        ts.insert(ts.end(), ys.begin(), ys.end());
        for (double t : ts) {
          extent.Add(Cubic(p[0].x, p[1].x, p[2].x, p[3].x, t), Cubic(p[0].y, p[1].y, p[2].y, p[3].y, t));
        }
      }
      break;
    case ShapeKind::Poly:
      for (std::size_t k = 0; k < shape.points.size(); ++k) extent.Add(at(k).x, at(k).y);
      break;
    case ShapeKind::Rect:
    case ShapeKind::RoundRect:
    case ShapeKind::Ellipse:
      extent.Add(shape.box.left + shape.dx, shape.box.top + shape.dy);
      extent.Add(shape.box.right + shape.dx, shape.box.bottom + shape.dy);
      break;
  }
  return extent;
}

// Counts the drawing objects a picture makes.
class CountingCanvas : public RecordingCanvas {
 public:
  PenHandle CreatePen(int width, Colour colour) override {
    ++pens;
    return RecordingCanvas::CreatePen(width, colour);
  }
  BrushHandle CreateBrush(Colour colour) override {
    ++brushes;
    return RecordingCanvas::CreateBrush(colour);
  }
  int pens = 0;
  int brushes = 0;
};

void Expect(std::vector<std::string>& faults, const char* what, long got, long want) {
  if (got != want) faults.push_back(std::string(what) + ": " + std::to_string(got) + " where " +
                                    std::to_string(want) + " are due");
}

}  // namespace

// Expects one figure and one path per shape, one pen more than the shapes, and one brush more than
// the filled shapes. With 10 shapes, 4 of them filled, that is 11 pens and 5 brushes. All objects
// must be released and the stock pen and brush reselected. Errors the canvas recorded are passed
// on as faults.
std::vector<std::string> CheckCardDrawing(void (*draw)(Canvas& canvas, const Rect& target),
                                          const CardTotals& totals) {
  std::vector<std::string> faults;
  CountingCanvas canvas;
  draw(canvas, {0, 0, 670, 1153});
  Expect(faults, "figures drawn", static_cast<long>(canvas.DrawnFigures().size()), totals.shapes);
  Expect(faults, "paths", canvas.PathCount(), totals.shapes);
  Expect(faults, "pens made", canvas.pens, totals.shapes + 1);
  Expect(faults, "brushes made", canvas.brushes, totals.filled + 1);
  Expect(faults, "drawing objects left", canvas.LiveObjects(), 0);
  if (canvas.SelectedPen() != canvas.StockPen()) faults.push_back("the canvas keeps the card's pen");
  if (canvas.SelectedBrush() != canvas.StockBrush()) faults.push_back("the canvas keeps the card's brush");
  for (const std::string& error : canvas.Errors()) faults.push_back("canvas: " + error);
  return faults;
}

// Takes the extent widened by half the pen width and gives the largest distance any side lies past
// kCardBox; the value is negative when every side stays inside. A pen 4 wide on an extent whose
// right edge is one unit inside the card reaches 1 unit past it.
double ReachPastCard(const CardShape& shape) {
  const FigureExtent extent = ExtentOf(shape);
  const double halfPen = shape.penWidth / 2.0;
  return std::max({kCardBox.left - (extent.left - halfPen), extent.right + halfPen - kCardBox.right,
                   kCardBox.top - (extent.top - halfPen), extent.bottom + halfPen - kCardBox.bottom});
}

// An entry that reaches past the card must fall inside some overhang range, and an entry inside a
// range must reach past. Either mismatch is reported, with the reach shown to one decimal.
std::vector<std::string> CheckStrokesOnCard(std::span<const CardShape> list, const std::vector<Overhang>& overhangs) {
  std::vector<std::string> faults;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const bool listed = std::any_of(overhangs.begin(), overhangs.end(),
                                    [&](const Overhang& o) { return o.first <= i && i <= o.last; });
    const double reach = ReachPastCard(list[i]);
    // A thousandth of a unit absorbs the rounding of a curve's turning points.
    const bool past = reach > 1e-3;
    if (past == listed) continue;
    std::ostringstream fault;
    fault << At(i) << std::fixed << std::setprecision(1);
    if (past) fault << "paints " << reach << " units past the card";
    else fault << "stays on the card, yet is listed as painting past it";
    faults.push_back(fault.str());
  }
  return faults;
}

// Pairs copyFirst+i with sourceFirst+i under the same sums. TurnedRun(10, 2, 3, s) pairs 10 with
// 2, 11 with 3 and 12 with 4.
std::vector<TurnedPair> TurnedRun(int copyFirst, int sourceFirst, int count, Point sums) {
  std::vector<TurnedPair> pairs;
  for (int i = 0; i < count; ++i) pairs.push_back({copyFirst + i, sourceFirst + i, sums});
  return pairs;
}

// Each check runs whatever the earlier ones found, so a single call reports every fault at once.
std::vector<std::string> CheckCardList(std::span<const CardShape> list, const CardListRules& rules) {
  std::vector<std::string> faults;
  CheckCounts(list, faults);
  CheckTotals(list, rules.totals, faults);
  for (const TurnedPair& pair : rules.pairs) CheckPair(list, pair, faults);
  CheckEveryEntryPlaced(list, rules, faults);
  for (const Extent& extent : rules.extents) CheckExtent(list, extent, faults);
  for (const GivenEntry& given : rules.given) CheckGiven(list, given, faults);
  CheckPens(list, rules, faults);
  return faults;
}

}  // namespace brelio::testing
