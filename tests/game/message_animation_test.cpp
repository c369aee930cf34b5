/*
 * Tests MessageAnimation's frame cycles, the bear pictures behind its frames and their layout.
 * Show replays the dialog on a fake clock: Start gives the first tick time, each later tick comes
 * kTickDelay after the one before, and ticks stop at the close period.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/message_animation.h"
#include "platform/picture_data.h"

namespace brelio {
namespace {

struct Showing {
  std::vector<std::pair<int, int>> ticks;  // (ms after the dialog opened, frame drawn)
  int closedAt = -1;
};

// The dialog on a fake clock: the close timer runs for `period`, the animation timer
// first for 200 ms and then for 400 ms after each tick.
Showing Show(int pictureSet, int period) {
  MessageAnimation animation(pictureSet);
  Showing showing;
  int nextTick = animation.Start();
  // A tick due exactly at the close time is not played, so for 2000 ms the ticks fall at 200, 600,
  // 1000, 1400 and 1800.
  while (nextTick < period) {
    showing.ticks.push_back({nextTick, animation.OnTick()});
    nextTick += MessageAnimation::kTickDelay;
  }
  showing.closedAt = period;
  return showing;
}

std::vector<int> Frames(const Showing& showing) {
  std::vector<int> frames;
  for (const auto& tick : showing.ticks) frames.push_back(tick.second);
  return frames;
}

TEST(MessageAnimation, HeartChangesColourForTheHelpersTwoSeconds) {
  Showing s = Show(0, 2000);
  EXPECT_EQ(s.ticks, (std::vector<std::pair<int, int>>{{200, 0}, {600, 1}, {1000, 2}, {1400, 3}, {1800, 0}}));
  EXPECT_EQ(s.closedAt, 2000);
}

TEST(MessageAnimation, TheEatingBearRestsOnItsFirstPictureForTwoSeconds) {
  for (int frame : Frames(Show(1, 2000))) EXPECT_EQ(frame, 0);
}

TEST(MessageAnimation, TheEatingBearEatsAfterSixAndAHalfSeconds) {
  // Ticks fall at 200 + 400k for k = 0 to 24, which makes 25 before 10000; ticks k = 16 to 18 draw
  // the eating frames.
  Showing s = Show(1, 10000);
  for (const auto& [at, frame] : s.ticks) {
    const int expected = at == 6600 ? 1 : at == 7000 ? 2 : at == 7400 ? 3 : 0;
    EXPECT_EQ(frame, expected) << "at " << at;
  }
  EXPECT_EQ(s.ticks.size(), 25u);
}

TEST(MessageAnimation, CyclesOfThirteenAndNineteenTicks) {
  // 36 ticks: frames 0 to 3 and six rests, then two thirteen-tick cycles, each of two colour
  // rounds and six rests.
  std::vector<int> set0 = Frames(Show(0, 200 + 400 * 36));
  std::vector<int> first0{0, 1, 2, 3, 0, 0, 0, 0, 0, 0};
  std::vector<int> cycle0{1, 2, 3, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0};
  std::vector<int> expected0 = first0;
  expected0.insert(expected0.end(), cycle0.begin(), cycle0.end());
  expected0.insert(expected0.end(), cycle0.begin(), cycle0.end());
  EXPECT_EQ(set0, expected0);

  // 54 ticks: 16 rests, then two nineteen-tick cycles, each of frames 1, 2, 3 and 16 rests.
  std::vector<int> set1 = Frames(Show(1, 200 + 400 * 54));
  std::vector<int> expected1(16, 0);
  for (int cycle = 0; cycle < 2; ++cycle) {
    expected1.insert(expected1.end(), {1, 2, 3});
    expected1.insert(expected1.end(), 16, 0);
  }
  EXPECT_EQ(set1, expected1);
}

TEST(MessageAnimation, PicturesOfEachSet) {
  MessageAnimation colours(0), eating(1);
  colours.Start();
  eating.Start();
  EXPECT_EQ(colours.Picture(), BearPicture::RedHeart);
  // Seventeen ticks reach the first eating frame, frame 1 of set 1; two ticks of set 0 reach that
  // set's frame 1.
  for (int i = 0; i < 17; ++i) eating.OnTick();
  EXPECT_EQ(eating.Picture(), BearPicture::HeartInMouth);
  colours.OnTick();
  colours.OnTick();
  EXPECT_EQ(colours.Picture(), BearPicture::YellowHeart);
}

// Width and height from a PNG's header.
Size PngSize(std::string_view png) {
  // The PNG format puts the big-endian width and height at bytes 16 to 23, after the signature and
  // chunk header; shorter data gives an empty Size.
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(png[i]); };
  if (png.size() < 24) return {};
  return {static_cast<int>(at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19)),
          static_cast<int>(at(20) << 24 | at(21) << 16 | at(22) << 8 | at(23))};
}

TEST(MessageAnimation, EveryFrameOfBothSetsIsEmbeddedAtItsSize) {
  for (const auto& set : kBearPictureSets) {
    for (BearPicture picture : set) {
      SCOPED_TRACE(BearPictureFile(picture));
      EXPECT_EQ(PngSize(EmbeddedPng(BearPictureFile(picture))), (Size{kBearPictureWidth, kBearPictureHeight}));
    }
  }
}

// In the first case, 0.8 × 316 = 252.8, cut to 252 high, and 252 × 291 / 316 gives 232 wide; the
// left edge is (430 − 232) / 2 = 99 and the top is (316 − 252) / 2 = 32.
TEST(MessageAnimation, PictureFillsEightTenthsAboveTheButtonCentred) {
  // 316 pixels above the button in a client 430 wide: 252 high, 232 wide.
  EXPECT_EQ(BearPictureRect(316, 430, {291, 316}), (Rect{99, 32, 331, 284}));
  // A missing picture has no place (and nothing divides by its height).
  EXPECT_EQ(BearPictureRect(316, 430, {0, 0}), std::nullopt);
  EXPECT_EQ(BearPictureRect(316, 430, {291, 0}), std::nullopt);
}

}  // namespace
}  // namespace brelio
