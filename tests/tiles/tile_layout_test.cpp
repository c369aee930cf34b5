#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tiles/tile_layout.h"
#include "tiles/tile_motion.h"

namespace brelio {
namespace {

TEST(TileLayout, FitsThePictureAndLeavesAColumnForTheSlot) {
  // 800 x 600, a picture twice as wide as high: the height follows the width.
  TileLayout waiting = LayoutTileBoard({800, 600}, {400, 200}, kTileWaiting);
  EXPECT_EQ(waiting.m_nTileCellWidth, 152);
  EXPECT_EQ(waiting.m_nTileCellHeight, 152);
  EXPECT_EQ(waiting.m_rcTileBoard, (Rect{96, 148, 704, 452}));
  EXPECT_EQ(waiting.m_rcTileCells[5], (Rect{248, 300, 400, 452}));
  EXPECT_EQ(waiting.m_rcOutside, (Rect{-56, 148, 96, 300}));

  // Playing: slot and grid centred together.
  TileLayout playing = LayoutTileBoard({800, 600}, {400, 200}, kTileTakenOut);
  EXPECT_EQ(playing.m_rcOutside, (Rect{20, 148, 172, 300}));
  EXPECT_EQ(playing.m_rcTileBoard.left, 172);
  EXPECT_EQ(LayoutTileBoard({800, 600}, {400, 200}, kTileStarting), waiting);
  EXPECT_EQ(LayoutTileBoard({800, 600}, {400, 200}, kTileSolved), waiting);
}

TEST(TileLayout, PictureShapesAndNoPicture) {
  // A tall window: the width follows the height.
  TileLayout wide = LayoutTileBoard({2000, 400}, {400, 200}, kTileWaiting);
  EXPECT_EQ(wide.m_nTileCellHeight, 190);
  EXPECT_EQ(wide.m_nTileCellWidth, 190);
  // A square picture takes the smaller side for both.
  TileLayout square = LayoutTileBoard({1000, 500}, {100, 100}, kTileWaiting);
  EXPECT_EQ(square.m_nTileCellWidth, 475 / kTileCols);
  EXPECT_EQ(square.m_nTileCellHeight, 475 / kTileRows);
  // No picture (zero size) and no window: nothing divides by zero.
  EXPECT_EQ(LayoutTileBoard({800, 600}, {0, 0}, kTileWaiting).m_nTileCellHeight, 285);
  EXPECT_EQ(LayoutTileBoard({0, 0}, {400, 200}, kTileWaiting).m_nTileCellWidth, 0);
  EXPECT_EQ(LayoutTileBoard({800, 600}, {0, 200}, kTileWaiting).m_nTileCellWidth, 0);
}

TEST(TileLayout, ClickTargets) {
  TileLayout playing = LayoutTileBoard({800, 600}, {400, 200}, kTileTakenOut);
  struct Case {
    Point point;
    int state;
    int target;
  } cases[] = {
      {{172, 148}, kTileTakenOut, kParkingSlot},  // the slot's right edge counts as the slot
      {{173, 149}, kTileTakenOut, 0},
      {{323, 148}, kTileTakenOut, 0},
      {{324, 148}, kTileTakenOut, 1},             // a cell's right edge is its neighbour's
      {{779, 451}, kTileTakenOut, 7},
      {{780, 452}, kTileTakenOut, kNoTileTarget},  // below the grid
      {{20, 300}, kTileTakenOut, kParkingSlot},
      {{19, 200}, kTileTakenOut, kNoTileTarget},
      {{780, 452}, kTileWaiting, 7},              // waiting: edges included
      {{20, 200}, kTileWaiting, kNoTileTarget},   // the slot is no cell
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TileClickTarget(playing, c.point, c.state), c.target) << c.point.x << "," << c.point.y;
  }
  Point point;
  ASSERT_TRUE(ReplayPoint(playing, kParkingSlot, point));
  EXPECT_EQ(point, (Point{21, 149}));
  ASSERT_TRUE(ReplayPoint(playing, 6, point));
  EXPECT_EQ(TileClickTarget(playing, point, kTileTakenOut), 6);
  EXPECT_FALSE(ReplayPoint(playing, 8, point));
  EXPECT_FALSE(ReplayPoint(playing, -3, point));
}

// Runs a slide to its end: the grid's left edge after every tick and the number of ticks.
std::vector<int> Slide(Rect grid, int clientWidth, bool toRight) {
  TileSlide slide;
  std::vector<int> lefts;
  bool ended = false;
  for (int ticks = 0; !ended && ticks < 1000; ++ticks) {
    SlideTick(slide, grid, clientWidth, toRight, ended);
    lefts.push_back(grid.left);
  }
  return lefts;
}

TEST(TileSlide, StepsAndEnds) {
  // 76 pixels to the right in steps of 7, the last one shortened to land on the target.
  std::vector<int> right = Slide({96, 148, 704, 452}, 800, true);
  std::vector<int> expected{96, 103, 110, 117, 124, 131, 138, 145, 152, 159, 166, 172};
  EXPECT_EQ(right, expected);
  // And back to the middle.
  std::vector<int> back = Slide({172, 148, 780, 452}, 800, false);
  EXPECT_EQ(back.back(), 96);
  EXPECT_EQ(back.size(), 12u);

  // 15 pixels: a tenth is 1, which becomes 2.
  // (A grid of 400 with cells of 100: the target is 100 + (width - 500) / 2.)
  EXPECT_EQ(Slide({0, 0, 400, 100}, 330, true), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 15}));
  // Distances of 0 and 1 end on the first tick; 2 to 10 end one pixel short.
  EXPECT_EQ(Slide({0, 0, 400, 100}, 300, true), (std::vector<int>{0}));
  EXPECT_EQ(Slide({0, 0, 400, 100}, 302, true), (std::vector<int>{0}));
  EXPECT_EQ(Slide({0, 0, 400, 100}, 320, true), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(TileSlide, LaidOutAgainItKeepsItsShareOfTheWayAndGoesOnToTheNewEnd) {
  struct Case {
    const char* name;
    TileSlide slide;
    int left, from, to;
    int now;
    std::vector<int> rest;  // the left edge after each further tick, to the slide's end
  } cases[] = {
      {"not started yet: where it starts", {172, 76, 7, 0}, 96, 100, 300, 100, {}},
      {"over: where it ends", {172, 76, 7, 77}, 172, 100, 300, 300, {}},
      // 28 of 76 pixels gone: 74 of 200, then a tenth of 200 a frame.
      {"under way to the right", {172, 76, 7, 5}, 124, 100, 300, 174, {194, 214, 234, 254, 274, 294, 300}},
      // 48 of 76 gone: 126 of 200.
      {"under way back", {96, 76, 7, 5}, 124, 300, 100, 174, {154, 134, 114, 100}},
      // A short slide goes a pixel a frame and ends one short of its end, as ever.
      {"short", {10, 10, 1, 6}, 5, 0, 8, 4, {5, 6, 7}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RetargetSlide(c.slide, c.left, c.from, c.to), c.now);
    if (c.rest.empty()) continue;
    Rect grid{c.now, 0, c.now + 400, 100};
    std::vector<int> rest;
    for (bool ended = false; !ended && rest.size() < 100;) {
      SlideTick(c.slide, grid, 1000, c.to > c.from, ended);
      rest.push_back(grid.left);
    }
    EXPECT_EQ(rest, c.rest);
  }
}

TEST(TileReveal, NineFramesACellThenItsOwnTile) {
  TileBoard board = MakeTileBoard({1, 6, 3, 4, 2, 8, 5, 0}, kTileStarting);
  TileReveal reveal;
  std::vector<std::pair<int, int>> frames;
  RevealFrame frame;
  while (!(frame = RevealTick(reveal, board)).finished && frames.size() < 1000) {
    frames.push_back({frame.cell, frame.pictureCell});
  }
  ASSERT_EQ(frames.size(), 72u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(frames[static_cast<std::size_t>(k)], (std::pair{0, k}));
  EXPECT_EQ(frames[8], (std::pair{0, 0}));    // cell 0 settles on tile 1
  EXPECT_EQ(frames[17], (std::pair{1, 5}));   // cell 1 on tile 6
  EXPECT_EQ(frames[71], (std::pair{7, -1}));  // the blank shows no tile
  EXPECT_TRUE(RevealTick(reveal, board).finished);
}

TEST(TileReveal, ARepaintShowsTheCellsTurnedTheFrameOfTheCellTurningAndTheRestAsBefore) {
  using Tiles = std::array<int, kTileCells>;
  struct Case {
    const char* name;
    Tiles before, shuffled;
    TileReveal reveal;
    Tiles shown;
  } cases[] = {
      {"before the first frame", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 6, 3, 4, 2, 8, 5, 7}, {0, 0}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"the first cell's fourth frame", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 6, 3, 4, 2, 8, 5, 7}, {0, 4},
       {4, 2, 3, 4, 5, 6, 7, 8}},
      {"three cells turned", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 6, 3, 4, 2, 8, 5, 7}, {3, 0}, {1, 6, 3, 4, 5, 6, 7, 8}},
      {"all turned", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 6, 3, 4, 2, 8, 5, 7}, {8, 0}, {1, 6, 3, 4, 2, 8, 5, 7}},
      // A restart with tile 1 out: the blank being turned shows no frame.
      {"the blank", {2, 3, 0, 4, 5, 6, 7, 8}, {0, 6, 3, 4, 2, 8, 5, 7}, {0, 3}, {0, 3, 0, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TileBoard shown =
        RevealShown(MakeTileBoard(c.before, kTileStarting), MakeTileBoard(c.shuffled, kTileStarting), c.reveal);
    EXPECT_EQ(shown.m_tileBoard, c.shown);
    EXPECT_EQ(shown.m_nTileState, kTileStarting);
  }
}

}  // namespace
}  // namespace brelio
