/*
 * Pins the exact CSV text for a four-entry list. Each entry gets one line after the header, with
 * colours as six hex digits, a filled flag, the offset and semicolon-separated points. Rect and
 * Ellipse boxes print as their two corners, so the card box appears as -3350 -5766;3350 5766.
 */
#include <gtest/gtest.h>

#include "cards/card_authoring.h"
#include "cards/card_list_csv.h"

namespace brelio {
namespace {

using namespace card_authoring;
using namespace card_colour;

constexpr auto kCard = RectShape(60, kBlack, kWhite, Fill::Filled, {0, 0}, kCardBox);
constexpr auto kStroke = BezierStroke(80, kRed, {-100, 20}, {{0, 0}, {10, -20}, {30, 40}, {50, 60}});
// The repeated point is printed as listed.
constexpr auto kPanel = PolyShape(30, kBlack, kGold, Fill::Filled, {5, 6}, {{1, 2}, {3, 4}, {1, 2}});
// Built without a fill flag, yet its line shows filled 1.
constexpr auto kDot = EllipseShape(30, kSilver, kBrown, {0, -300}, {-10, -12, 10, 12});
constexpr CardShape kList[] = {Entry(kCard), Entry(kStroke), Entry(kPanel), Entry(kDot)};

TEST(CardListCsv, OneLinePerEntryWithColoursAsRgbAndBoxesAsTwoCorners) {
  EXPECT_EQ(CardListCsv(kList),
            "index,kind,pen_width,pen_colour,fill_colour,filled,dx,dy,points\n"
            "0,Rect,60,000000,FFFFFF,1,0,0,-3350 -5766;3350 5766\n"
            "1,Bezier,80,FF0000,FF0000,0,-100,20,0 0;10 -20;30 40;50 60\n"
            "2,Poly,30,000000,FFF305,1,5,6,1 2;3 4;1 2\n"
            "3,Ellipse,30,C0C0C0,996C33,1,0,-300,-10 -12;10 12\n");
}

}  // namespace
}  // namespace brelio
