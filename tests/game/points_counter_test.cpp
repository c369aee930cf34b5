/*
 * Tests PointsCounter's score count-up by running its one-shot timer on a fake clock, logging each
 * new number and the finish; a zero delay stops the timer.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/points_counter.h"

namespace brelio {
namespace {

struct Timeline {
  std::vector<std::pair<int, std::wstring>> numbers;  // (ms after opening, text shown)
  int finishedAt = -1;
  int ticks = 0;
};

// Drives the counter as its one-shot timer would.
Timeline CountUp(int score) {
  PointsCounter counter(score, false);
  Timeline timeline;
  int now = 0;
  // The 1000-tick cap ends the loop if a counter never returns a zero delay.
  for (int delay = counter.Start(); delay != 0 && timeline.ticks < 1000; ++timeline.ticks) {
    now += delay;
    PointsCounter::Tick tick = counter.OnTick();
    if (tick.numberChanged) timeline.numbers.push_back({now, counter.NumberText()});
    if (tick.finished) timeline.finishedAt = now;
    delay = tick.nextDelay;
  }
  return timeline;
}

TEST(PointsCounter, ScoreThirteenStepsEvery110Ms) {
  Timeline t = CountUp(13);
  std::vector<std::pair<int, std::wstring>> expected{{1100, L"2"}, {1210, L"4"}};
  // The count reaches 13 at 1320 + 8 × 110 = 2200; one more step and a 1500 ms pause finish it at
  // 3810.
  for (int value = 5, at = 1320; value <= 13; ++value, at += 110) expected.push_back({at, std::to_wstring(value)});
  EXPECT_EQ(t.numbers, expected);
  EXPECT_EQ(t.finishedAt, 2200 + 110 + 1500);
}

TEST(PointsCounter, ScoreFiftySpeedsUpAfterTheSecondStep) {
  Timeline t = CountUp(50);
  std::vector<std::pair<int, std::wstring>> expected{{1100, L"2"}};
  int at = 1210;
  // Steps of 2 every 55 ms reach 40 at 2200, then steps of 1 reach 50 at 2750; the finish comes at
  // 2750 + 55 + 1500 = 4305.
  for (int value = 4; value <= 40; value += 2, at += 55) expected.push_back({at, std::to_wstring(value)});
  for (int value = 41; value <= 50; ++value, at += 55) expected.push_back({at, std::to_wstring(value)});
  EXPECT_EQ(t.numbers, expected);
  EXPECT_EQ(t.finishedAt, expected.back().first + 55 + 1500);
}

TEST(PointsCounter, ScoreZeroKeepsDashesAndEndsAfter4100Ms) {
  PointsCounter counter(0, true);
  EXPECT_EQ(counter.NumberText(), L"---");
  Timeline t = CountUp(0);
  EXPECT_TRUE(t.numbers.empty());
  // No number is ever shown, yet three ticks run before the finish.
  EXPECT_EQ(t.finishedAt, 4100);
  EXPECT_EQ(t.ticks, 3);
}

TEST(PointsCounter, FinishesOnlyOnce) {
  PointsCounter counter(1, true);
  counter.Start();
  int finishes = 0;
  for (int i = 0; i < 6; ++i) finishes += counter.OnTick().finished ? 1 : 0;
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(counter.NumberText(), L"1");
}

TEST(PointsCounter, TextsFollowTheScript) {
  // Index 0 spells the caption in hiragana and index 1 in kanji; true selects the ranking heading.
  EXPECT_STREQ(PointsCaption(0), L"かくとくてんすう");
  EXPECT_STREQ(PointsCaption(1), L"獲得点数");
  EXPECT_STREQ(PointsHeading(0, false), L"けっかはっぴょう");
  EXPECT_STREQ(PointsHeading(1, true), L"ランキング入りです");
}

}  // namespace
}  // namespace brelio
