/*
 * Checks the apple menu's geometry for a given board size: the panel inset, the button size and
 * gap, and where each face, shadow, pressed face, cell and the back arrow land. It also checks
 * that a board too small gets no buttons and that the panel's edges count as inside.
 */
#include "apple_menu/apple_menu_layout.h"

#include <gtest/gtest.h>

namespace brelio {
namespace {

TEST(AppleMenuLayout, A1000By700BoardNarrowsTheButtonsToFitFiveAcross) {
  const AppleMenuLayout layout = LayoutAppleMenu({1000, 700});
  // 50 and 35 are 5% of 1000 and 700, leaving a 900 × 630 panel; 157 is a quarter of 630, and 900
  // / 5 − 39 gives the 141.
  EXPECT_EQ(layout.panel, (Rect{50, 35, 950, 665}));
  EXPECT_EQ(layout.buttonSize, 141);  // 5 × (39 + 157) would exceed the panel's 900
  EXPECT_EQ(layout.gap, 39);
  EXPECT_EQ(layout.corner, 35);
  EXPECT_EQ(layout.shadowOffset, 14);
  EXPECT_EQ(layout.gridOrigin, (Point{159, 99}));
  EXPECT_EQ(layout.RaisedFace(0), (Rect{159, 99, 300, 240}));
  // The shadow sits 14 right and down, and the pressed face half as far, 7.
  EXPECT_EQ(layout.ShadowSquare(0), (Rect{173, 113, 314, 254}));
  EXPECT_EQ(layout.PressedFace(0), (Rect{166, 106, 307, 247}));
  // The arrow takes the column one 180 pitch left of the grid, so its left edge is 159 − 180 =
  // −21.
  EXPECT_EQ(layout.BackArrow(), (Rect{-21, 99, 120, 240}));
  // Button 6 stands in the second row, third column, a pitch of 180 apart.
  EXPECT_EQ(layout.RaisedFace(6), (Rect{519, 279, 660, 420}));
  // A cell square spans the whole 180 pitch, which is the face plus its gap.
  EXPECT_EQ(layout.CellSquare(11), (Rect{699, 459, 879, 639}));
}

TEST(AppleMenuLayout, AWideBoardKeepsButtonsAQuarterOfThePanelHigh) {
  const AppleMenuLayout layout = LayoutAppleMenu({1920, 1080});
  EXPECT_EQ(layout.panel, (Rect{96, 54, 1824, 1026}));
  // 243 is a quarter of the 972-high panel; five pitches of 243 + 60 make 1515, within 1728, so
  // nothing narrows.
  EXPECT_EQ(layout.buttonSize, 243);
  EXPECT_EQ(layout.gap, 60);
}

TEST(AppleMenuLayout, ABoardWithoutRoomHasNoButtons) {
  for (Size client : {Size{0, 0}, Size{10, 1000}, Size{3, 3}}) {
    EXPECT_FALSE(LayoutAppleMenu(client).HasButtons()) << client.width << "x" << client.height;
  }
}

TEST(AppleMenuLayout, ThePanelCountsItsEdgesAsInside) {
  const AppleMenuLayout layout = LayoutAppleMenu({1000, 700});
  // Both the far corner and the near corner are inside.
  EXPECT_TRUE(layout.panel.HoldsWithEdges({50, 35}));
  EXPECT_TRUE(layout.panel.HoldsWithEdges({950, 665}));
  EXPECT_FALSE(layout.panel.HoldsWithEdges({49, 300}));
  EXPECT_FALSE(layout.panel.HoldsWithEdges({500, 666}));
}

}  // namespace
}  // namespace brelio
