/*
 * Checks that LayoutCards fits a two-row, six-column card grid into a client size. The
 * parameterised cases compare card size, one shared gap and the grid's origin against worked
 * numbers. The other tests check single card rectangles, and check that narrow windows keep a
 * margin and stay inside the width.
 */
#include <gtest/gtest.h>

#include "game/card_layout.h"

namespace brelio {
namespace {

struct LayoutCase {
  Size client;
  // One gap value is expected for both the horizontal and vertical spacing.
  int width, height, gap, left, top;
};

class CardLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CardLayoutTest, FitsTheGrid) {
  const LayoutCase& c = GetParam();
  CardLayout layout = LayoutCards(c.client);
  EXPECT_EQ(layout.m_nCardWidth, c.width);
  EXPECT_EQ(layout.m_nCardHeight, c.height);
  EXPECT_EQ(layout.m_nCardGapX, c.gap);
  EXPECT_EQ(layout.m_nCardGapY, c.gap);
  EXPECT_EQ(layout.m_nCardLeft, c.left);
  EXPECT_EQ(layout.m_nCardTop, c.top);
  EXPECT_EQ(layout.m_nCardRows, 2);
  EXPECT_EQ(layout.m_nCardCols, 6);
}

// In the {500, 2} case the window is too short for cards, so sizes are zero and left sits at half
// the width, 250.
INSTANTIATE_TEST_SUITE_P(Examples, CardLayoutTest,
                         ::testing::Values(LayoutCase{{800, 600}, 109, 148, 24, 13, 98},   // fitted by width
                                           LayoutCase{{2000, 600}, 146, 200, 33, 479, 133},  // by height
                                           LayoutCase{{0, 0}, 0, 0, 0, 0, 0},
                                           LayoutCase{{500, 2}, 0, 0, 0, 250, 0}));

TEST(CardLayout, PlacesTheTwoRowsCardByCard) {
  CardLayout layout = LayoutCards({800, 600});
  EXPECT_EQ(layout.m_rcCards[0], (Rect{13, 98, 122, 246}));
  EXPECT_EQ(layout.m_rcCards[1], (Rect{146, 98, 255, 246}));
  // The column step of 133 is the card width 109 plus the gap 24.
  EXPECT_EQ(layout.m_rcCards[5], (Rect{13 + 5 * 133, 98, 13 + 5 * 133 + 109, 246}));
  EXPECT_EQ(layout.m_rcCards[6], (Rect{13, 98 + 148 + 24, 122, 98 + 2 * 148 + 24}));
  EXPECT_EQ(layout.m_rcCards[11].right, 13 + 5 * 133 + 109);
}

TEST(CardLayout, NarrowWindowsShrinkUntilHalfAGapRemains) {
  for (int width : {100, 333, 799, 801, 1200}) {
    CardLayout layout = LayoutCards({width, 600});
    // For every width tried, the margin is at least half the horizontal gap and the sixth card
    // ends within the window.
    EXPECT_GE(layout.m_nCardLeft, layout.m_nCardGapX / 2) << width;
    EXPECT_LE(layout.m_rcCards[5].right, width) << width;
  }
}

}  // namespace
}  // namespace brelio
