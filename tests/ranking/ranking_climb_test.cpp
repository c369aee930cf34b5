/*
 * Tests RankingClimb, which moves a new record up a five-place set one step per timer tick. Begin
 * inserts the record and returns the first delay. Each OnTick advances one step and returns the
 * next delay, or 0 at the end, together with a done flag. Highlight gives the record's current
 * place. The file also checks the shared place numbers for tied scores, the text of place lines
 * and records, and clearing a set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ranking/ranking_climb.h"
#include "ranking/ranking_record_print.h"

namespace brelio {
namespace {

// Five records with the given scores, named "old0" to "old4" by position.
RankPlaces Places(std::array<int, 5> scores) {
  RankPlaces places;
  for (int p = 0; p < 5; ++p) places[p] = {scores[p], L"old" + std::to_wstring(p)};
  return places;
}

struct Step {
  int at;         // ms after the player's OK
  int highlight;  // the new record's place after the tick
  friend bool operator==(const Step&, const Step&) = default;
};

struct ClimbRun {
  std::vector<Step> steps;
  int doneAt = -1;
};

// Drives the climb as its one-shot timer would.
ClimbRun Climb(RankingClimb& climb, RankRecord record) {
  // Adds each returned delay to a running clock and records the highlighted place after every tick
  // until a delay of 0 ends the loop.
  ClimbRun run;
  int now = 0;
  for (int delay = climb.Begin(std::move(record)); delay != 0;) {
    now += delay;
    RankingClimb::Tick tick = climb.OnTick();
    run.steps.push_back({now, climb.Highlight()});
    if (tick.done) run.doneAt = now;
    delay = tick.nextDelay;
  }
  return run;
}

// Trace: the record appears at place 4 after 330 ms, then climbs one place per 1500 ms to place 1
// at 4830. The try at place 0 fails at 6330 because 50 beats 40. It then waits 330 and 1500 more
// and ends at 8160. An equal score passes the older equal records, and the last old record drops
// out.
TEST(RankingClimb, EqualScoreClimbsAboveTheOlderEqualScores) {
  RankPlaces places = Places({50, 40, 40, 30, 0});
  RankingClimb climb(places, false);
  ClimbRun run = Climb(climb, {40, L"new"});

  EXPECT_EQ(run.steps, (std::vector<Step>{
                           {330, 4}, {1830, 3}, {3330, 2}, {4830, 1}, {6330, 1}, {6660, 1}, {8160, 1}}));
  EXPECT_EQ(run.doneAt, 8160);
  EXPECT_EQ(places[0], (RankRecord{50, L"old0"}));
  EXPECT_EQ(places[1], (RankRecord{40, L"new"}));
  EXPECT_EQ(places[2], (RankRecord{40, L"old1"}));
  EXPECT_EQ(places[3], (RankRecord{40, L"old2"}));
  EXPECT_EQ(places[4], (RankRecord{30, L"old3"}));
  // Tied scores share the number of the first of them, and the next lower score takes its own
  // position, so 1, 2, 2, 2, 5.
  EXPECT_EQ(RankPositionNumbers(places), (std::array<int, 5>{1, 2, 2, 2, 5}));
  EXPECT_TRUE(climb.Changed());
}

TEST(RankingClimb, NewBestShowsOkAfterTheFullClimb) {
  RankPlaces places = Places({50, 40, 40, 30, 0});
  RankingClimb climb(places, false);
  ClimbRun run = Climb(climb, {60, L"best"});
  // Reaching place 0 takes 330 + 4 × 1500. With nothing above it there is no failed try, just 330
  // and 1500 more.
  EXPECT_EQ(run.doneAt, 330 + 4 * 1500 + 330 + 1500);
  EXPECT_EQ(places[0], (RankRecord{60, L"best"}));
  EXPECT_EQ(places[4], (RankRecord{30, L"old3"}));
  EXPECT_EQ(climb.Highlight(), 0);
}

// The record replaces the old last place. Its first try fails because 25 beats 20, so it ends 330
// + 1500 after that try, at 3660.
TEST(RankingClimb, ScoreEqualToTheLastPlaceStaysThere) {
  RankPlaces places = Places({50, 40, 30, 25, 20});
  RankingClimb climb(places, false);
  ClimbRun run = Climb(climb, {20, L"new"});
  EXPECT_EQ(run.steps.front(), (Step{330, 4}));
  EXPECT_EQ(run.steps[1], (Step{1830, 4}));  // the try at place 3 fails
  EXPECT_EQ(run.doneAt, 1830 + 330 + 1500);
  EXPECT_EQ(places[3], (RankRecord{25, L"old3"}));
  EXPECT_EQ(places[4], (RankRecord{20, L"new"}));
}

TEST(RankingClimb, ClosingMidClimbFinishesItAtOnce) {
  RankPlaces places = Places({50, 40, 40, 30, 0});
  RankingClimb climb(places, false);
  climb.Begin({45, L"new"});
  climb.OnTick();
  climb.OnTick();  // the record stands at place 3
  // After two ticks the record stands at place 3. FinishNow moves it straight to place 1, below
  // the 50 and above the 40s.
  climb.FinishNow();
  EXPECT_TRUE(climb.Over());
  EXPECT_EQ(climb.Highlight(), 1);
  for (int p = 1; p < 5; ++p) EXPECT_GE(places[p - 1].score, places[p].score);
  EXPECT_EQ(places[1], (RankRecord{45, L"new"}));
  // A tick after FinishNow reports not done, so no greeting follows a closed dialog.
  EXPECT_FALSE(climb.OnTick().done) << "no greeting after the dialog closed";

  RankPlaces untouched = Places({50, 40, 40, 30, 0});
  RankingClimb notStarted(untouched, false);
  // FinishNow before Begin leaves the places as they were and marks nothing changed.
  notStarted.FinishNow();
  EXPECT_EQ(untouched, Places({50, 40, 40, 30, 0}));
  EXPECT_FALSE(notStarted.Changed());
}

TEST(RankingClimb, PlaceLinesInBothScripts) {
  RankPlaces places = Places({50, 50, 0, 0, 0});
  places[2].nameAndDate = L"-----";
  auto numbers = RankPositionNumbers(places);
  EXPECT_EQ(numbers[0], 1);
  EXPECT_EQ(numbers[1], 1);
  // Script 1 gives the kanji form and script 0 the kana form. A "-----" place prints as it stands,
  // and a negative score prints with its sign.
  EXPECT_EQ(RankingPlaceLine(places[1], numbers[1], 1), L"1 位 : 50点  old1");
  EXPECT_EQ(RankingPlaceLine(places[1], numbers[1], 0), L"1 い : 50てん  old1");
  EXPECT_EQ(RankingPlaceLine(places[2], numbers[2], 1), L"-----");
  EXPECT_EQ(RankingPlaceLine({-3, L"x"}, 5, 1), L"5 位 : -3点  x");
}

TEST(RankingClimb, RecordTexts) {
  // The date keeps year to minute and drops the seconds.
  std::wstring date = FormatRecordDate({2026, 3, 4, 5, 6, 7, 0});
  EXPECT_EQ(date, L"2026/03/04 05:06");
  EXPECT_EQ(EntryInfoText(40, date, 1), L"あなたの点数 40  @記録日時 2026/03/04 05:06");
  EXPECT_EQ(EntryInfoText(40, date, 0), L"あなたのてんすう 40  @きろくにちじ 2026/03/04 05:06");
  EXPECT_EQ(RecordText(EntryName(L""), date), L" 2026/03/04 05:06");
  EXPECT_EQ(EntryName(std::wstring(120, L'名')), std::wstring(95, L'名'));
  EXPECT_EQ(EntryName(L"花\t子\r\n"), L"花子");
  EXPECT_EQ(GreetingText(L"花子"), L"おめでとう、花子さん");
  // EntryName cuts the name to 95 characters, and RecordText adds a space and the 16-character
  // date: 95 + 1 + 16 = 112.
  EXPECT_EQ(RecordText(EntryName(std::wstring(200, L'x')), date).size(), 95u + 1 + 16);
}

TEST(RankingClimb, ClearingASet) {
  RankPlaces places = Places({50, 0, 0, 0, 0});
  EXPECT_TRUE(HasScoredPlace(places));
  ClearRankingSet(places);
  EXPECT_FALSE(HasScoredPlace(places));
  EXPECT_EQ(places[0], (RankRecord{0, L""}));
  // A negative score does not count as a scored place.
  EXPECT_FALSE(HasScoredPlace(Places({0, 0, 0, 0, -5})));
}

}  // namespace
}  // namespace brelio
