/*
 * Tests CardHints' three hints against a fake card table on a simulated clock. FakeCards records
 * every state, point, mode and lock change a hint makes. Play runs a start command at time 0, then
 * calls Tick after each returned nextTick until one is zero or less, and logs redrawn places and
 * lock changes with their times. The cases fix each hint's timing, charge and final mode, an idle
 * Tick, and when CanStart offers a hint.
 */
#include "game/hints.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/card_game.h"

namespace brelio {
namespace {

// CanStart's table in the last test offers hints in group 1 and none in group 0.
constexpr int kMemoryGroup = 1;
constexpr int kSixChoiceGroup = 0;

// Twelve card places, a score and the hint switches: all the hints touch.
class FakeCards : public HintCards {
 public:
  // The score starts at 20, so a hint's charge is 20 minus the score afterwards.
  explicit FakeCards(int state = kCardFaceDown) { states.fill(state); }
  int CardCount() const override { return count; }
  int CardStateOf(int place) const override { return states[static_cast<std::size_t>(place)]; }
  void SetCardState(int place, int state) override { states[static_cast<std::size_t>(place)] = state; }
  void AddPoints(int points) override { score += points; }
  int ActiveHintMode() const override { return mode; }
  void SetHintMode(int m) override { mode = m; }
  void SetInputLocked(bool l) override { locked = l; }

  std::array<int, kCardPlaces> states{};
  int count = kCardPlaces;
  int score = 20;
  int mode = kHintNone;
  bool locked = false;
};

// A hint played on a fake clock: every card change with the time it showed, and when
// the input was locked.
struct Timeline {
  std::vector<std::string> changes;  // "<ms>: <place> -> <state>"
  std::vector<std::string> locks;    // "<ms>: locked" / "<ms>: free", at each change of the lock
  int end = 0;                       // when the last tick ran
};

// `start` runs the command at time 0.
template <typename Start>
Timeline Play(CardHints& hints, FakeCards& cards, Start start) {
  Timeline timeline;
  int now = 0;
  // Starts from the cards' own lock, so only lock changes made by the hint are logged.
  bool locked = cards.locked;
  HintStep step = start();
  // Reads each redrawn place's state after the step, so a line shows what the card became; places
  // changed at one instant keep the order of redraw.
  auto note = [&](const HintStep& s) {
    for (int place : s.redraw)
      timeline.changes.push_back(std::to_string(now) + ": " + std::to_string(place) + " -> " +
                                 std::to_string(cards.CardStateOf(place)));
    if (cards.locked != locked) {
      locked = cards.locked;
      timeline.locks.push_back(std::to_string(now) + (locked ? ": locked" : ": free"));
    }
  };
  note(step);
  // A nextTick of zero or less ends the hint, and the time of that last Tick is the end.
  while (step.nextTick > 0) {
    now += step.nextTick;
    step = hints.Tick(cards);
    note(step);
  }
  timeline.end = now;
  return timeline;
}

std::vector<std::string> Changes(std::initializer_list<std::array<int, 3>> rows) {
  std::vector<std::string> out;
  for (const auto& [at, place, state] : rows)
    out.push_back(std::to_string(at) + ": " + std::to_string(place) + " -> " + std::to_string(state));
  return out;
}

TEST(HintAll, TwelveHiddenCardsShowThreeSecondsThenGoBackOneASecond) {
  FakeCards cards;
  // With 3 points, the charge of 7 takes the score to -4, so the score may go below zero.
  cards.score = 3;
  CardHints hints;
  Timeline timeline = Play(hints, cards, [&] { return hints.ShowAll(cards); });

  std::vector<std::string> expected;
  for (int place = 0; place < kCardPlaces; ++place) expected.push_back("0: " + std::to_string(place) + " -> 1");
  for (int place = 0; place < kCardPlaces; ++place)
    expected.push_back(std::to_string(3000 + 1000 * place) + ": " + std::to_string(place) + " -> 0");
  EXPECT_EQ(timeline.changes, expected);
  EXPECT_EQ(timeline.end, 15000);  // the last card goes back at 14 s, the hint ends a second later
  EXPECT_EQ(timeline.locks, (std::vector<std::string>{"0: locked", "15000: free"}));
  EXPECT_EQ(cards.score, -4);
  EXPECT_EQ(cards.mode, kHintNone);
}

TEST(HintAll, ARaisedFirstPickStaysUpUnlessItIsTheFirstPlace) {
  FakeCards cards;
  cards.states[4] = kCardRaised;
  cards.states[7] = kCardRemoved;
  CardHints hints;
  Timeline timeline = Play(hints, cards, [&] { return hints.ShowAll(cards); });

  // The pick and the removed card cost no second of their own.
  const auto back = std::vector<std::string>(timeline.changes.begin() + 11, timeline.changes.end());
  EXPECT_EQ(back, Changes({{3000, 0, 0}, {4000, 1, 0}, {5000, 2, 0}, {6000, 3, 0}, {7000, 5, 0}, {8000, 6, 0},
                           {9000, 8, 0}, {10000, 9, 0}, {11000, 10, 0}, {12000, 11, 0}}));
  EXPECT_EQ(cards.states[4], 3);  // drawn like a face-up card, still the first pick
  EXPECT_EQ(cards.states[7], kCardRemoved);

  FakeCards firstPlace;
  firstPlace.states[0] = kCardRaised;
  Play(hints, firstPlace, [&] { return hints.ShowAll(firstPlace); });
  EXPECT_EQ(firstPlace.states[0], kCardRaised);  // the first tick always looks at place 0
}

TEST(HintOneByOne, EachHiddenCardShowsAloneForASecond) {
  FakeCards cards;
  cards.states[3] = kCardRemoved;
  CardHints hints;
  Timeline timeline = Play(hints, cards, [&] {
    HintStep first = hints.ShowOneByOne(cards, kMemoryGroup);
    // The first step only waits: place 0 shows and input locks at the first tick, 500 ms in.
    EXPECT_EQ(first.nextTick, 500);
    EXPECT_FALSE(cards.locked) << "the cards still take clicks before the first tick";
    return first;
  });

  std::vector<std::string> expected = Changes({{500, 0, 1}});
  int shown = 0;
  int at = 1500;
  // Each second, the shown card goes back as the next hidden one shows, and the removed place 3 is
  // skipped; ten steps from 1500 end at 11500, when place 11 goes back and input is freed.
  for (int place : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}) {
    auto step = Changes({{at, shown, 0}, {at, place, 1}});
    expected.insert(expected.end(), step.begin(), step.end());
    shown = place;
    at += 1000;
  }
  auto last = Changes({{at, 11, 0}});
  expected.insert(expected.end(), last.begin(), last.end());
  EXPECT_EQ(timeline.changes, expected);
  EXPECT_EQ(timeline.locks, (std::vector<std::string>{"500: locked", "11500: free"}));
  EXPECT_EQ(cards.score, 15);
  EXPECT_EQ(cards.mode, kHintNone);
  EXPECT_EQ(cards.states[3], kCardRemoved);
}

TEST(HintOneByOne, OutsideTheMemoryGameItOnlyChargesAndRepaints) {
  for (int group : {kSixChoiceGroup, kTileGroup}) {
    FakeCards cards;
    cards.count = group == kTileGroup ? 0 : kCardPlaces;
    CardHints hints;
    HintStep step = hints.ShowOneByOne(cards, group);
    // Nothing to redraw, the middle field true and no tick, so the command ends at once while
    // still charging 5, as the timed run does.
    EXPECT_EQ(step, (HintStep{{}, true, 0})) << group;
    EXPECT_EQ(cards.score, 15);
    EXPECT_EQ(cards.mode, kHintOneByOne) << "the mode stays until the round ends";
  }
}

TEST(HintAlways, TurnsUpTheHiddenCardsForFivePointsAPair) {
  struct Case {
    const char* name;
    std::array<int, kCardPlaces> before;
    int cost;
    std::array<int, kCardPlaces> after;
  };
  // Five points per hidden pair, rounded down: 12 hidden cards cost 6 × 5 = 30 and 3 hidden cards
  // cost 7; with none face down, nothing is charged.
  const Case cases[] = {
      {"twelve hidden", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 30, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"three hidden", {0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 7, {1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"no face-down card", {1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0,
       {2, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    FakeCards cards;
    cards.states = c.before;
    CardHints hints;
    HintStep step = hints.ShowAlways(cards);
    EXPECT_EQ(cards.score, 20 - c.cost) << c.name;
    EXPECT_EQ(cards.states, c.after) << c.name;
    EXPECT_EQ(step.nextTick, 0) << c.name;
    EXPECT_EQ(cards.mode, kHintAlways) << c.name;
    // Places that were raised before the command are never among those redrawn.
    for (int place : step.redraw) EXPECT_NE(c.before[static_cast<std::size_t>(place)], kCardRaised) << c.name;
  }
}

TEST(HintTick, DoesNothingWithoutATimedHint) {
  for (int mode : {kHintNone, kHintAlways}) {
    FakeCards cards;
    cards.mode = mode;
    CardHints hints;
    // With no hint, or in the untimed kHintAlways mode, Tick returns an empty step and changes no
    // card.
    EXPECT_EQ(hints.Tick(cards), HintStep{});
    EXPECT_EQ(cards.states, FakeCards().states);
  }
}

// The one update handler of the three commands.
TEST(HintCommands, AreOfferedOnlyWithNoHintRunningOutsideTheSixChoiceQuiz) {
  //                                            group 0  1     2      3     4      5     6      7     8 (tiles)
  constexpr std::array<bool, kGroupCount> offered = {false, true, false, true, false, true, false, true, true};
  // Only kHintNone lets a hint start, and then only in groups 1, 3, 5, 7 and 8.
  for (int group = 0; group < kGroupCount; ++group) {
    EXPECT_EQ(CardHints::CanStart(kHintNone, group), offered[static_cast<std::size_t>(group)]) << group;
    for (int mode : {kHintOneByOne, kHintAll, kHintAlways})
      EXPECT_FALSE(CardHints::CanStart(mode, group)) << "group " << group << " mode " << mode;
  }
}

}  // namespace
}  // namespace brelio
