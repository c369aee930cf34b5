#include <gtest/gtest.h>

#include "cards/card_list_checker.h"
#include "cards/court_cards.h"
#include "platform/recording_canvas.h"

namespace brelio {
namespace {

using testing::CardListRules;
using testing::TurnedPair;
using testing::TurnedRun;

constexpr Point kCentre = {0, 0};
constexpr Point kRobeDetails = {24, 0};  // about (12, 0)
constexpr Point kCollar = {48, 0};       // about (24, 0)

CardListRules KingOfDiamondsRules() {
  CardListRules rules;
  rules.totals = {.shapes = 201, .bezier = 114, .bezierPoints = 828, .poly = 82, .polyPoints = 298, .rect = 5,
                  .filled = 46};
  auto add = [&](std::vector<TurnedPair> pairs) { rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end()); };
  add({{2, 1, kCentre}, {5, 3, kCentre}, {6, 4, kCentre}, {8, 7, {5, 6}}});
  // The lower head: axe head, star, face and hair, crown and its lines.
  add(TurnedRun(53, 11, 7, kCentre));
  add({{60, 45, kCentre}});
  add(TurnedRun(61, 9, 2, kCentre));
  add(TurnedRun(63, 18, 24, kCentre));
  add(TurnedRun(87, 47, 3, kCentre));
  add(TurnedRun(94, 91, 3, kCentre));
  // Robe outlines and sleeve details; two copies bend back at one end.
  add({{108, 50, kRobeDetails}, {109, 51, {26, 6}}, {110, 52, kRobeDetails}, {111, 90, kRobeDetails}});
  add(TurnedRun(112, 98, 3, kRobeDetails));
  add({{115, 102, kRobeDetails, testing::PointOrder::Same, {7, 8}, 90}});
  add(TurnedRun(116, 103, 3, kRobeDetails));
  add({{119, 106, kRobeDetails, testing::PointOrder::Same, {1, 2}, 90}});
  add(TurnedRun(129, 120, 2, kCentre));
  add(TurnedRun(131, 123, 6, kCentre));
  // Collar scallops and lozenges in their order; the last lining turns about the centre.
  add(TurnedRun(160, 137, 17, kCollar));
  add(TurnedRun(177, 155, 5, kCollar));
  add({{182, 154, kCentre}});
  add({{187, 101, kCentre}, {188, 186, kCentre}});
  add({{190, 42, kCentre}, {191, 43, kCentre}, {192, 44, kCentre}, {193, 46, kCentre}, {194, 189, kCentre}});
  add({{196, 195, kCentre}, {199, 197, kCentre}, {200, 198, kCentre}});
  rules.singles = {0, 97, 107, 122, 183, 184, 185};
  rules.extents = {
      {0, 0, {-3350, -5766, 3350, 5766}},
      {1, 1, {-3360, -3064, -2143, -1521}},
      {3, 4, {3010, -5272, 3350, -2072}},
      {7, 7, {-3350, -2887, 3350, 1016}},
      {8, 8, {-3350, -1010, 3350, 2893}},
      {9, 10, {-2045, -4874, 2153, -2370}},
      {11, 17, {1972, -5236, 3004, -3376}},
      {18, 20, {-1705, -5758, 2521, -4314}},
      {50, 52, {-1149, -2680, 3374, 2506}},
      {90, 90, {2684, -2328, 3277, -1608}},
      {97, 97, {-3267, -1505, -3267, -1505}},
      {120, 128, {-3262, -1857, -1735, 281}},
      {122, 122, {-2797, -715, -2797, -715}},
      {137, 154, {-758, -2512, 1802, -719}},
      {155, 159, {784, -861, 1324, 2211}},
      {186, 186, {-548, -1901, 1017, -825}},
      {195, 195, {188 - 284, -1214 - 284, 188 + 284, -1214 + 284}},
      {197, 198, {-3238, -4919, -1316, -4065}},
  };
  return rules;
}

TEST(KingOfDiamonds, ListKeepsItsCountsCopiesAndExtents) {
  for (const std::string& fault : testing::CheckCardList(KingOfDiamondsShapes(), KingOfDiamondsRules())) {
    ADD_FAILURE() << fault;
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

TEST(KingOfDiamonds, DrawsEveryShapeWithItsOwnPenAndLeavesTheCanvasAsItWas) {
  CountingCanvas canvas;
  DrawKingOfDiamonds(canvas, {0, 0, 670, 1153});

  EXPECT_EQ(canvas.DrawnFigures().size(), 201u);
  EXPECT_EQ(canvas.PathCount(), 201);
  EXPECT_EQ(canvas.pens, 201 + 1);
  EXPECT_EQ(canvas.brushes, 46 + 1);
  EXPECT_EQ(canvas.SelectedPen(), canvas.StockPen());
  EXPECT_EQ(canvas.SelectedBrush(), canvas.StockBrush());
  EXPECT_EQ(canvas.LiveObjects(), 0);
  EXPECT_TRUE(canvas.Errors().empty());
}

}  // namespace
}  // namespace brelio
