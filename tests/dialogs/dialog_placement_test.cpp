/*
 * Checks that CentredOver centres a dialog of a given size over a board rectangle, dividing toward
 * zero.
 */
#include <gtest/gtest.h>

#include "dialogs/dialog_placement.h"

namespace brelio {
namespace {

TEST(DialogPlacement, CentresWithDivisionsTowardZero) {
  const struct {
    Rect board;
    Size dialog;
    Point expected;
  } cases[] = {
      {{100, 50, 1100, 850}, {372, 335}, {600 - 186, 450 - 167}},
      {{0, 0, 101, 101}, {51, 51}, {50 - 25, 50 - 25}},
      {{-301, -200, 0, 0}, {100, 101}, {-150 - 50, -100 - 50}},  // -301 / 2 is -150, not -151
  };
  for (const auto& c : cases) EXPECT_EQ(CentredOver(c.board, c.dialog), c.expected);
}

}  // namespace
}  // namespace brelio
