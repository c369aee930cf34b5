#include "cards/card_list_checker.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "platform/recording_canvas.h"

namespace brelio::testing {

namespace {

std::string At(int index) { return "entry " + std::to_string(index) + ": "; }

bool HasPoints(ShapeKind kind) { return kind == ShapeKind::Bezier || kind == ShapeKind::Poly; }

bool IsFilled(const CardShape& shape) {
  return shape.filled == Fill::Filled || shape.kind == ShapeKind::RoundRect || shape.kind == ShapeKind::Ellipse;
}

std::string Describe(Point p) {
  std::ostringstream text;
  text << "(" << p.x << ", " << p.y << ")";
  return text.str();
}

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
    const int from = pair.order == PointOrder::Same ? k : count - 1 - k;
    const Point s = source.points[from];
    const Point want = {pair.sums.x - (s.x + source.dx), pair.sums.y - (s.y + source.dy)};
    const Point got = {copy.points[k].x + copy.dx, copy.points[k].y + copy.dy};
    const bool mayMove = std::find(pair.movedPoints.begin(), pair.movedPoints.end(), k) != pair.movedPoints.end();
    const int limit = mayMove ? pair.movedLimit : 0;
    if (std::abs(got.x - want.x) > limit || std::abs(got.y - want.y) > limit) {
      faults.push_back(where + "point " + std::to_string(k) + " at " + Describe(got) + ", turned " + Describe(want));
    }
  }
}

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

void Include(DesignBox& bounds, bool& any, int x, int y) {
  if (!any) {
    bounds = {x, y, x, y};
    any = true;
  }
  bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
            std::max(bounds.bottom, y)};
}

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

std::string Name(int width) { return std::to_string(width); }

std::string Name(Colour colour) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << std::setfill('0') << std::setw(6) << colour;
  return text.str();
}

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

std::vector<TurnedPair> TurnedRun(int copyFirst, int sourceFirst, int count, Point sums) {
  std::vector<TurnedPair> pairs;
  for (int i = 0; i < count; ++i) pairs.push_back({copyFirst + i, sourceFirst + i, sums});
  return pairs;
}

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
