/*
 * Tests CardGame, which runs the memory game and the six-choice quiz on twelve card places. The
 * tests drive it only through presses, clicks and start calls. Fakes stand in for the view, the
 * sound, the timers and the end-of-game dialogs. The view and the sound fakes append to one shared
 * event list, so the tests can check the order of drawing and sounds. CardGameTestAccess writes
 * private counters to set up states that play reaches slowly. The fixture writes four question
 * files and lays out the cards, and Start chooses a group and set, starts the matching game and
 * empties the logs. The tests count random draws by comparing CrtRandom states.
 */
#include "game/card_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/card_voice.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace brelio {

// Sets up states of the game that play reaches only slowly or not at all.
struct CardGameTestAccess {
  // The setters write the game's counters directly, so none of the side effects of real play
  // happen.
  static void SetRound(CardGame& game, int round) { game.m_nRound = round; }
  static void SetMatched(CardGame& game, int matched) { game.m_nMatched = matched; }
  static void SetPhase(CardGame& game, int phase) { game.m_nPhase = phase; }
  // Returns a reference into the dealt cards, so a test can change a card after the deal. The
  // place is not range-checked here.
  static QuestionRecord& Card(CardGame& game, int place) { return game.m_cards[static_cast<std::size_t>(place)]; }
};

namespace {

using testing::FakeSound;
using testing::FakeTimers;
using testing::TempFolder;
using Events = std::vector<std::wstring>;

// Notes every drawing request in the shared event list.
class RecordingView : public CardGameView {
 public:
  explicit RecordingView(Events& events) : events_(events) {}
  void DrawCard(int card) override { Note(L"draw ", card); }
  void RedrawCard(int card) override { Note(L"redraw ", card); }
  void EraseCard(int card) override { Note(L"erase ", card); }
  void DrawCardBack(int card, bool pressed) override { Note(pressed ? L"back pressed " : L"back ", card); }
  void DrawProgress() override { events_.push_back(L"progress"); }
  void RedrawBoard() override { events_.push_back(L"board"); }
  void UpdateCaption() override { events_.push_back(L"caption"); }

 private:
  // Each entry is the action and then the card, for example "redraw 6".
  void Note(const wchar_t* what, int card) { events_.push_back(what + std::to_wstring(card)); }
  Events& events_;
};

// A sound fake that also notes each request in the event list, so the order of
// drawing and sound shows.
class LoggingSound : public FakeSound {
 public:
  explicit LoggingSound(Events& events) : events_(events) {}
  // The request is logged first and onPlay runs before the base fake records it, so a test can
  // look at the board at the moment of each sound.
  bool Play(const std::wstring& file, unsigned flags) override {
    events_.push_back(L"play " + file);
    if (onPlay) onPlay();
    return FakeSound::Play(file, flags);
  }
  std::function<void()> onPlay;

 private:
  Events& events_;
};

class RecordingDialogs : public GameEndDialogs {
 public:
  // Records the score and qualification, runs onPoints while the game is still inside the dialog
  // call, and returns the preset answer, which is kIdCancel unless a test changes it.
  int ShowPointsDialog(int score, bool qualifies) override {
    points.push_back({score, qualifies});
    if (onPoints) onPoints();
    return answer;
  }
  void ShowRankingDialog(int group, int set, int score) override { rankings.push_back({group, set, score}); }

  struct Points {
    int score;
    bool qualifies;
  };
  int answer = kIdCancel;
  std::vector<Points> points;
  std::vector<std::array<int, 3>> rankings;
  std::function<void()> onPoints;
};

// The highest record a deal uses is 5 + 6 * 8 = 53 (set % 6 + 6 * deck index), so 54 records cover
// every set.
constexpr int kQuestionsPerFile = 54;

// Record i of level l's file: id "L<l>-<i>", halves 甲<i> / 乙<i>, readings こう<i> / おつ<i>.
void WriteQuestionFiles(const TempFolder& folder) {
  // One file per level, kw_level1 to kw_level4. Group g uses level g / 2 + 1.
  for (int level = 1; level <= 4; ++level) {
    std::wstring text = L"<textno/>" + std::to_wstring(kQuestionsPerFile) + L"\n<start/>\n";
    for (int i = 0; i < kQuestionsPerFile; ++i) {
      const std::wstring n = std::to_wstring(i);
      text += L"\"L" + std::to_wstring(level) + L"-" + n + L"\",\"甲" + n + L"\",\"乙" + n + L"\",\"こう" + n +
              L"\",\"おつ" + n + L"\"\n";
    }
    // The text is stored as UTF-8 for the kanji and kana.
    folder.Write("kw_level" + std::to_string(level) + ".txt", WideToUtf8(text));
  }
}

class CardGameTest : public ::testing::Test {
 protected:
  CardGameTest() {
    WriteQuestionFiles(folder);
    FillInitialRanking(ranking);
    // Cards 80 x 130 with gaps of 20: x = 5 and y = 5 lie beside every card.
    CardLayout layout;
    // Card i sits at column i % 6 and row i / 6. For example, card 7 has its left edge at 110 and
    // its top at 160.
    for (int i = 0; i < kCardPlaces; ++i) {
      const int left = 10 + (i % 6) * 100;
      const int top = 10 + (i / 6) * 150;
      layout.m_rcCards[static_cast<std::size_t>(i)] = {left, top, left + 80, top + 130};
    }
    game.SetLayout(layout);
    game.AttachBoard(view, timers);
    game.AttachDialogs(dialogs);
  }

  void Start(int group, int set) {
    ASSERT_TRUE(frame.Choose(group, set));
    // The group alone chooses which of the two starts is called.
    if (IsMemoryGroup(group))
      game.StartMemoryGame();
    else
      game.StartSixChoiceGame();
    events.clear();
    // The logs are emptied after the start, so each test sees only the events it causes.
    sound.played.clear();
  }

  Point Centre(int card) const {
    const Rect& r = game.CardRects()[static_cast<std::size_t>(card)];
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Pass true for the first press at the card's centre. Release sends the click through
  // OnCardClick at the same point.
  void Press(int card) { game.PressCard(Centre(card).x, Centre(card).y, true); }
  void Release(int card) { game.OnCardClick(Centre(card).x, Centre(card).y); }
  void Click(int card) {
    Press(card);
    Release(card);
  }
  int State(int card) const { return game.CardStateOf(card); }
  int Deck(int card) const { return game.Deck(card); }

  // A card still on the board showing a first half (or a second half), and its partner.
  int CardShowing(bool firstHalf) const {
    // Finds the lowest place not removed whose deck value is on the requested side of
    // kSecondHalfDeck. Returns -1 if there is none.
    for (int i = 0; i < kCardPlaces; ++i)
      if (State(i) != kCardRemoved && (Deck(i) < kSecondHalfDeck) == firstHalf) return i;
    return -1;
  }
  int PartnerOf(int card) const {
    for (int i = 0; i < kCardPlaces; ++i)
      if (i != card && Deck(i) % kSecondHalfDeck == Deck(card) % kSecondHalfDeck) return i;
    return -1;
  }
  int NonPartnerOf(int card) const {
    // Unlike PartnerOf, this skips removed places, so the card it returns can still be clicked.
    for (int i = 0; i < kCardPlaces; ++i)
      if (i != card && State(i) != kCardRemoved && Deck(i) % kSecondHalfDeck != Deck(card) % kSecondHalfDeck)
        return i;
    return -1;
  }
  std::wstring VoiceOf(int card) const {
    // CardVoicePath refuses names it cannot use, and that refusal becomes an empty string here.
    auto path = CardVoicePath(questions.Folder(), game.Card(card));
    return path ? *path : L"";
  }

  TempFolder folder;
  Events events;
  QuestionSet questions{folder.WidePath()};
  FrameState frame;
  AppleMenu menu;
  LoggingSound sound{events};
  FakeTimers timers;
  CrtRandom random;
  RankingTable ranking;
  RecordingView view{events};
  RecordingDialogs dialogs;
  // The game is declared last, so every member its references point to is already constructed.
  CardGame game{{questions, frame, menu, sound, random, ranking}};
};

// --- deal -----------------------------------------------------------------------

struct DealCase {
  int group;
  int set;
  int round;
  std::uint32_t seed;
  std::array<int, 12> deck;
};

// Each case gives the exact deck that one seed deals, for a group, set and round.
TEST_F(CardGameTest, DealPlacesTheCardsOfTheSeedAndDrawsExactlyTwelveNumbers) {
  const DealCase cases[] = {
      {1, 0, 0, 1234, {102, 100, 5, 104, 101, 103, 3, 4, 1, 0, 105, 2}},
      {0, 3, 0, 1234, {0, 2, 5, 4, 1, 3, 102, 101, 103, 104, 105, 100}},
      {5, 4, 2, 777, {104, 8, 7, 107, 100, 6, 0, 108, 106, 5, 105, 4}},
      {6, 9, 1, 777, {7, 8, 1, 6, 2, 3, 102, 107, 108, 101, 106, 103}},
  };
  for (const DealCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " set " << c.set << " round " << c.round);
    ASSERT_TRUE(frame.Choose(c.group, c.set));
    // The level index is group / 2. For example, group 5 loads index 2, which is the kw_level3
    // file.
    questions.LoadLevelQuestions(c.group / 2);
    // The round is set before the deal, so the deal for that round is the one checked.
    CardGameTestAccess::SetRound(game, c.round);
    random.Seed(c.seed);
    game.DealCards();

    EXPECT_EQ(game.Decks(), c.deck);
    CrtRandom twelveDraws;
    twelveDraws.Seed(c.seed);
    for (int i = 0; i < 12; ++i) twelveDraws.Next();
    // A fresh generator advanced twelve times must match, so the deal used exactly twelve draws.
    EXPECT_EQ(random.State(), twelveDraws.State());

    EXPECT_EQ(game.CardCount(), 12);
    EXPECT_EQ(game.Rounds(), 3);
    EXPECT_EQ(game.FirstPick(), -1);
    EXPECT_EQ(game.PressedCard(), -1);
    const std::wstring level = std::to_wstring(c.group / 2 + 1);
    for (int i = 0; i < kCardPlaces; ++i) {
      const QuestionRecord& card = game.Card(i);
      // record = set % 6 + 6 * (deck % 100). For example, group 5, set 4, deck 104 gives 4 + 24 =
      // 28, so the id is "L3-28".
      const int record = c.set % 6 + 6 * (c.deck[static_cast<std::size_t>(i)] % 100);
      EXPECT_EQ(card.recordId, L"L" + level + L"-" + std::to_wstring(record)) << "card " << i;
      EXPECT_EQ(card.half, c.deck[static_cast<std::size_t>(i)] >= 100 ? 1 : 0) << "card " << i;
      // Memory cards lie face down; the six-choice quiz turns up row 1 for sets 0..5,
      // row 0 for sets 6..11.
      int expected = 0;
      // For quiz sets 0 to 5, cards 6 to 11 are face up. For sets 6 to 11, cards 0 to 5 are. For
      // example, set 3, card 7: (true == true) gives 1.
      if (IsSixChoiceGroup(c.group)) expected = (i >= 6) == (c.set < 6) ? 1 : 0;
      EXPECT_EQ(State(i), expected) << "card " << i;
    }
    // The state slots beyond the twelve places are also reset to 0.
    for (int i = kCardPlaces; i < kCardStateSlots; ++i) EXPECT_EQ(State(i), 0);
  }
}

TEST_F(CardGameTest, GameStartLoadsTheGroupsLevelAndLeavesNoTraceOfTheOldGame) {
  struct StartCase {
    int group;
    int set;
    const wchar_t* file;
    int score;
  };
  const StartCase cases[] = {{2, 7, L"kw_level2.txt", 10}, {5, 3, L"kw_level3.txt", 20}, {7, 5, L"kw_level4.txt", 20}};
  for (const StartCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group);
    // Every piece of state that a start must reset is made dirty first: hint, lock, counters,
    // phase, menu and timer.
    game.SetHintMode(kHintAll);
    game.SetInputLocked(true);
    CardGameTestAccess::SetRound(game, 2);
    CardGameTestAccess::SetMatched(game, 14);
    CardGameTestAccess::SetPhase(game, kPhaseGameOver);
    if (!menu.IsOpen()) menu.ToggleTopPage();
    ASSERT_TRUE(menu.IsOpen());
    timers.Start(kBoardTimer, 1000);
    sound.stops = 0;
    Start(c.group, c.set);

    EXPECT_EQ(questions.File(), c.file);
    EXPECT_EQ(game.Card(0).recordId.substr(0, 3), L"L" + std::to_wstring(c.group / 2 + 1) + L"-");
    EXPECT_EQ(game.Score(), c.score);
    EXPECT_EQ(game.Phase(), kPhasePlaying);
    EXPECT_EQ(game.Round(), 0);
    EXPECT_EQ(game.Matched(), 0);
    // 18 is three rounds of six idioms.
    EXPECT_EQ(game.ProgressTotal(), 18) << "one apple for each idiom of the three rounds";
    EXPECT_EQ(game.ActiveHintMode(), kHintNone);
    EXPECT_FALSE(game.InputLocked());
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_FALSE(timers.IsRunning(kBoardTimer));
    // At least one stop means any sound still playing was cut off by the start.
    EXPECT_GE(sound.stops, 1);
  }
}

TEST_F(CardGameTest, ClearBoardLeavesAnIdleBoardWithoutCards) {
  Start(1, 0);
  CardGameTestAccess::SetMatched(game, 5);
  game.SetHintMode(kHintAlways);
  timers.Start(kBoardTimer, 500);
  // ClearBoard runs after a started game with matches, a hint and a running timer, so each reset
  // below is real.
  game.ClearBoard();
  for (int i = 0; i < kCardStateSlots; ++i) EXPECT_EQ(State(i), kCardRemoved);
  EXPECT_EQ(game.CardCount(), 0);
  EXPECT_EQ(game.Matched(), 0);
  EXPECT_EQ(game.ProgressTotal(), 0);
  EXPECT_EQ(game.Phase(), kPhaseIdle);
  EXPECT_EQ(game.ActiveHintMode(), kHintNone);
  EXPECT_FALSE(timers.IsRunning(kBoardTimer));
  // No card answers a click on an idle board.
  Click(3);
  // No first pick is made because the phase is idle.
  EXPECT_EQ(game.FirstPick(), -1);
}

TEST_F(CardGameTest, TheSelectedGroupDecidesWhichGameStarts) {
  for (int group = 0; group < 8; ++group) {
    // Each group is chosen with its own stored set.
    ASSERT_TRUE(frame.Choose(group, frame.SelectedSet(group)));
    game.StartSelectedGame();
    // Memory groups start at 20 points and quiz groups at 10, and card 6 starts face down in a
    // memory game and face up in the quiz.
    EXPECT_EQ(game.Score(), IsMemoryGroup(group) ? 20 : 10) << "group " << group;
    EXPECT_EQ(game.CardStateOf(6), IsMemoryGroup(group) ? kCardFaceDown : kCardFaceUp) << "group " << group;
  }
}

TEST_F(CardGameTest, TheHalfMarkShowsOnRaisedCardsAndOnTheQuizRowDealtHidden) {
  for (int set : {0, 6}) {
    SCOPED_TRACE(::testing::Message() << "set " << set);
    Start(0, set);
    const int hidden = set < 6 ? 0 : 6;  // the row the deal left face down
    const int shown = 6 - hidden;
    EXPECT_FALSE(game.ShowsHalfMark(shown));
    // Turning up the row that the deal hid makes it show the half mark without a click.
    game.SetCardState(hidden, kCardFaceUp);  // as a hint turns it
    EXPECT_TRUE(game.ShowsHalfMark(hidden));
    // A clicked card of the shown row gets the mark too.
    Click(shown);
    EXPECT_TRUE(game.ShowsHalfMark(shown));
  }
  Start(1, 0);
  game.SetCardState(3, kCardFaceUp);
  EXPECT_FALSE(game.ShowsHalfMark(3));
  Click(3);
  EXPECT_TRUE(game.ShowsHalfMark(3));
}

// --- press and click --------------------------------------------------------------

TEST_F(CardGameTest, CardFromPointIncludesAllFourEdges) {
  // The right edge (90) and the bottom edge (140) belong to card 0, and x = 91 does not.
  EXPECT_EQ(game.CardFromPoint(10, 10), 0);
  EXPECT_EQ(game.CardFromPoint(90, 140), 0);
  EXPECT_EQ(game.CardFromPoint(91, 140), -1);
  // Card 11's top-left corner is 10 + 5 * 100 = 510 and 10 + 150 = 160, so the corner itself
  // counts.
  EXPECT_EQ(game.CardFromPoint(510, 160), 11);
  EXPECT_EQ(game.CardFromPoint(5, 5), -1);
}

TEST_F(CardGameTest, PressOnOneCardAndReleaseOnAnotherIsNoClick) {
  Start(0, 0);  // row 1 face up
  Press(6);
  EXPECT_EQ(State(6), kCardRaised);
  // A press with false is a drag. Over another usable card it keeps card 6 pressed.
  game.PressCard(Centre(7).x, Centre(7).y, false);  // over another usable card: kept
  Release(7);
  EXPECT_EQ(game.FirstPick(), -1);
  EXPECT_EQ(State(7), kCardFaceUp);
  EXPECT_EQ(State(6), kCardRaised);
  EXPECT_TRUE(sound.played.empty());
  // A drag off every card gives the press up and puts card 6 back face up.
  game.PressCard(5, 5, false);  // beside the cards: the press is given up
  EXPECT_EQ(State(6), kCardFaceUp);
  EXPECT_EQ(game.PressedCard(), -1);

  Press(0);  // face down: only the pressed back shows
  EXPECT_EQ(State(0), kCardFaceDown);
  game.PressCard(5, 5, false);
  // Card 6 is redrawn once when raised and once when given up. The face-down card 0 only gets its
  // back redrawn, pressed and then plain.
  EXPECT_EQ(events, (Events{L"redraw 6", L"redraw 6", L"back pressed 0", L"back 0"}));
}

TEST_F(CardGameTest, FirstPickRemovedCardsAndLockedInputIgnoreTheMouse) {
  Start(1, 0);
  const int first = CardShowing(true);
  Click(first);
  events.clear();
  sound.played.clear();

  Click(first);  // the first pick again
  // A press on the first pick neither unpicks nor lowers it, even after a drag away.
  game.PressCard(5, 5, false);  // and moving away keeps it raised
  EXPECT_EQ(State(first), kCardRaised);
  EXPECT_EQ(game.FirstPick(), first);
  // A press slid onto the first pick is given up like one slid off the cards.
  const int other = NonPartnerOf(first);
  Press(other);
  // Sliding onto the first pick cancels the other card's press and redraws its back unpressed.
  game.PressCard(Centre(first).x, Centre(first).y, false);
  EXPECT_EQ(game.PressedCard(), -1);
  EXPECT_EQ(events.back(), L"back " + std::to_wstring(other));

  Click(PartnerOf(first));
  events.clear();
  sound.played.clear();
  // After the pair is matched, its place is removed and a click there does nothing.
  Click(first);  // a removed place
  EXPECT_EQ(game.FirstPick(), -1);
  EXPECT_EQ(State(first), kCardRemoved);

  const int locked = CardShowing(true);
  game.SetInputLocked(true);
  // While input is locked, a full click neither changes the card nor draws nor plays anything.
  Click(locked);
  EXPECT_EQ(State(locked), kCardFaceDown);
  EXPECT_EQ(game.PressedCard(), -1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(CardGameTest, AClickOutsideThePlayingPhaseOnlyResumesPlay) {
  Start(1, 0);
  CardGameTestAccess::SetPhase(game, kPhaseGameOver);
  // The click only resumes play. The card stays face down and nothing is picked.
  Click(4);
  EXPECT_EQ(game.Phase(), kPhasePlaying);
  EXPECT_EQ(game.FirstPick(), -1);
  EXPECT_EQ(State(4), kCardFaceDown);
}

// --- scoring ----------------------------------------------------------------------

TEST_F(CardGameTest, APairEarnsMoreWhenItsFirstHalfIsPickedFirst) {
  struct ScoreCase {
    int group;
    int set;
    bool firstHalfFirst;
    int points;
  };
  // In quiz groups 0 and 2 a pair scores 5, or 4 if its second half was picked first. Memory
  // groups 1 and 3 score 10 and 8.
  const ScoreCase cases[] = {
      {0, 0, true, 5}, {0, 0, false, 4}, {2, 8, true, 5}, {2, 8, false, 4}, {1, 2, true, 10}, {3, 2, false, 8},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " set " << c.set << " first half first "
                                      << c.firstHalfFirst);
    Start(c.group, c.set);
    const int before = game.Score();
    const int first = CardShowing(c.firstHalfFirst);
    const int second = PartnerOf(first);
    Click(first);
    Click(second);
    EXPECT_EQ(game.Score() - before, c.points);
    EXPECT_EQ(game.Matched(), 1);
    EXPECT_EQ(State(first), kCardRemoved);
    EXPECT_EQ(State(second), kCardRemoved);
    EXPECT_EQ(game.FirstPick(), -1);
    EXPECT_EQ(game.PressedCard(), -1);
  }
}

TEST_F(CardGameTest, AMissCostsThreePointsButNeverLeavesTheScoreBelowZero) {
  // A miss costs 3 points, with a floor at 0: 10 becomes 7, 3 and 2 become 0, and a score already
  // at -12 also becomes 0.
  const std::pair<int, int> cases[] = {{10, 7}, {3, 0}, {2, 0}, {-12, 0}};
  for (auto [before, after] : cases) {
    Start(1, 0);
    // Adding the difference sets the score to exactly the starting value of the case.
    game.AddPoints(before - game.Score());
    const int first = CardShowing(true);
    Click(first);
    Click(NonPartnerOf(first));
    EXPECT_EQ(game.Score(), after) << "from " << before;
  }
}

TEST_F(CardGameTest, SixChoiceCardsOfOneRowNeverMatch) {
  for (int set : {0, 6}) {
    Start(0, set);
    for (int row = 0; row < 2; ++row) {
      for (int a = row * 6; a < row * 6 + 6; ++a) {
        for (int b = row * 6; b < row * 6 + 6; ++b) {
          if (a == b) continue;
          Click(a);
          Click(b);
          ASSERT_EQ(game.Matched(), 0) << "set " << set << " cards " << a << ", " << b;
          // After each failed pair, both cards return to their dealt state, face up or face down.
          ASSERT_EQ(State(a), (a >= 6) == (set < 6) ? kCardFaceUp : kCardFaceDown);
        }
      }
    }
  }
}

TEST_F(CardGameTest, MissedCardsGoBackToTheirDealtLookOrStayUpUnderTheAlwaysHint) {
  struct MissCase {
    int group;
    int set;
    int hintMode;
  };
  const MissCase cases[] = {{0, 0, kHintNone}, {0, 6, kHintNone}, {1, 0, kHintNone}, {1, 0, kHintAlways}};
  for (const MissCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " set " << c.set << " hint " << c.hintMode);
    Start(c.group, c.set);
    game.SetHintMode(c.hintMode);
    // The face-up row depends on the set in the same way the deal checks it.
    const int faceUpRow = c.set < 6 ? 6 : 0;
    // In the quiz, one shown and one hidden card of different idioms.
    const int first = IsSixChoiceGroup(c.group) ? faceUpRow : 0;
    // The loop below moves the second card past any card of the first card's idiom, so the click
    // is a miss.
    int second = IsSixChoiceGroup(c.group) ? 6 - faceUpRow : 1;
    while (Deck(second) % 100 == Deck(first) % 100) ++second;
    const int firstBefore = State(first);
    const int secondBefore = State(second);
    Click(first);
    Click(second);
    // Under the always hint, both cards stay face up. Otherwise each goes back to its state before
    // the click.
    const int expectFirst = c.hintMode == kHintAlways ? kCardFaceUp : firstBefore;
    const int expectSecond = c.hintMode == kHintAlways ? kCardFaceUp : secondBefore;
    EXPECT_EQ(State(first), expectFirst);
    EXPECT_EQ(State(second), expectSecond);
    EXPECT_EQ(game.FirstPick(), -1);
    EXPECT_EQ(game.PressedCard(), -1);
  }
}

TEST_F(CardGameTest, TheMatchedCountStopsAtNinetyNine) {
  Start(1, 0);
  // At 99 a further match leaves the count unchanged.
  CardGameTestAccess::SetMatched(game, 99);
  const int first = CardShowing(true);
  Click(first);
  Click(PartnerOf(first));
  EXPECT_EQ(game.Matched(), 99);
}

// --- voices and sounds --------------------------------------------------------------

TEST_F(CardGameTest, VoiceFileNamesStayInsideTheQuestionFolder) {
  // The voice name is the record id, then F for half 0 or B for half 1, then that half's reading
  // and .wav.
  QuestionRecord card{0, L"A12", L"一石", L"二鳥", L"いっせき", L"にちょう"};
  EXPECT_EQ(CardVoicePath(L"/q/", card), L"/q/A12F_いっせき.wav");
  card.half = 1;
  EXPECT_EQ(CardVoicePath(L"/q/", card), L"/q/A12B_にちょう.wav");

  // Any id or reading containing "..", "/" or "\" is refused, so no path can leave the question
  // folder.
  const std::pair<std::wstring, std::wstring> unsafe[] = {
      {L"../A12", L"にちょう"}, {L"A/12", L"にちょう"}, {L"A\\12", L"にちょう"},
      {L"A12", L".."},        {L"A12", L"に/ちょう"}, {L"A12", L"..\\..\\x"},
  };
  for (const auto& [id, reading] : unsafe) {
    card.recordId = id;
    card.secondReading = reading;
    EXPECT_FALSE(CardVoicePath(L"/q/", card).has_value()) << id << L" " << reading;
  }
}

TEST_F(CardGameTest, VoicesFollowTheSwitchAndAWrongSecondCardStaysSilentWithoutAHint) {
  // One switch serves the voices and the effect sounds.
  struct VoiceCase {
    int voice;
    int hintMode;
    bool pair;
    bool firstVoiced;
    bool secondVoiced;
    const wchar_t* effect;  // null when no effect sound plays
  };
  // Voice 0 silences both voices and effects. Without a hint, a wrong second card is not voiced,
  // but under either hint mode it is.
  const VoiceCase cases[] = {
      {1, kHintNone, true, true, true, kMatchSound},
      {1, kHintNone, false, true, false, kMissSound},
      {1, kHintOneByOne, false, true, true, kMissSound},
      {1, kHintAlways, false, true, true, kMissSound},
      {0, kHintNone, true, false, false, nullptr},
      {0, kHintNone, false, false, false, nullptr},
      {0, kHintAlways, false, false, false, nullptr},
  };
  for (const VoiceCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "voice " << c.voice << " hint " << c.hintMode << " pair " << c.pair);
    Start(1, 0);
    frame.SetVoice(c.voice == 1);
    game.SetHintMode(c.hintMode);
    const int first = CardShowing(true);
    const int second = c.pair ? PartnerOf(first) : NonPartnerOf(first);
    Click(first);
    Click(second);
    std::vector<std::wstring> expected;
    if (c.firstVoiced) expected.push_back(VoiceOf(first));
    if (c.secondVoiced) expected.push_back(VoiceOf(second));
    if (c.effect) expected.push_back(c.effect);
    std::vector<std::wstring> played;
    for (const auto& request : sound.played) {
      played.push_back(request.file);
      // Every request uses kSoundSync.
      EXPECT_EQ(request.flags, kSoundSync);  // synchronous, default sound allowed
    }
    EXPECT_EQ(played, expected);
  }
}

TEST_F(CardGameTest, FirstPickVoiceIsTheHalfsRecordingInTheQuestionFolder) {
  Start(1, 0);
  const int card = CardShowing(false);
  Click(card);
  // For set 0 the record is deck % 100 * 6. For example, deck 3 is record 18.
  const int record = Deck(card) % 100 * 6;  // set 0 plays records 0, 6, ... 48
  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_EQ(sound.played[0].file,
            folder.WidePath() + L"L1-" + std::to_wstring(record) + L"B_おつ" + std::to_wstring(record) + L".wav");
}

TEST_F(CardGameTest, ACardWithAnUnsafeVoiceNameMakesNoSoundRequest) {
  Start(1, 0);
  const int first = CardShowing(true);
  // The path is refused, so no sound is requested, but the card is still raised.
  CardGameTestAccess::Card(game, first).recordId = L"../../etc";
  Click(first);
  EXPECT_TRUE(sound.played.empty());
  EXPECT_EQ(State(first), kCardRaised);
}

TEST_F(CardGameTest, TheRaisedSecondCardIsOnScreenWhileTheSoundsPlay) {
  Start(1, 0);
  const int first = CardShowing(true);
  int second = PartnerOf(first);
  std::vector<int> secondStateAtSound;
  // The state of the second card is captured at each play. At the first card's voice it is still
  // face down, and after that it is raised.
  sound.onPlay = [&] { secondStateAtSound.push_back(State(second)); };

  Click(first);
  Click(second);
  const std::wstring f = std::to_wstring(first), s = std::to_wstring(second);
  // The second card is drawn before its voice and before the match sound. The progress update and
  // erasing come last.
  EXPECT_EQ(events, (Events{L"back pressed " + f, L"draw " + f, L"play " + VoiceOf(first), L"back pressed " + s,
                            L"draw " + s, L"play " + VoiceOf(second), L"play " + std::wstring(kMatchSound),
                            L"progress", L"erase " + f, L"erase " + s}));
  EXPECT_EQ(secondStateAtSound, (std::vector<int>{kCardFaceDown, kCardRaised, kCardRaised}));

  events.clear();
  const int third = CardShowing(true);
  second = NonPartnerOf(third);
  secondStateAtSound.clear();
  Click(third);
  Click(second);
  const std::wstring t = std::to_wstring(third);
  const std::wstring m = std::to_wstring(second);
  // After a miss, both cards are redrawn and the second ends face down again.
  EXPECT_EQ(events, (Events{L"back pressed " + t, L"draw " + t, L"play " + VoiceOf(third), L"back pressed " + m,
                            L"draw " + m, L"play " + std::wstring(kMissSound), L"redraw " + t, L"redraw " + m}));
  EXPECT_EQ(secondStateAtSound.back(), kCardRaised);
  EXPECT_EQ(State(second), kCardFaceDown);
}

// --- rounds and the end of a game ---------------------------------------------------------

struct WholeGameCase {
  int group;
  int set;
  bool firstHalfFirst;
  int fifthPlaceScore;
  int answer;
  int score;
  bool qualifies;
  bool ranking;
};

TEST_F(CardGameTest, EighteenPairsEndTheGameAndTheSetStartsAgain) {
  const WholeGameCase cases[] = {
      {0, 7, true, 100, kIdOk, 100, true, true},
      {0, 7, true, 0, kIdCancel, 100, true, false},
      {6, 2, false, 0, kIdOk, 82, true, true},
      {3, 4, false, 170, kIdOk, 164, false, false},
      {7, 5, true, 150, kIdOk, 200, true, true},
  };
  for (const WholeGameCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " set " << c.set << " answer " << c.answer);
    // The fifth-place score decides qualification. A score of 100 against a fifth place of 100
    // qualifies, but 164 against 170 does not.
    ranking[static_cast<std::size_t>(c.group)][static_cast<std::size_t>(c.set)][4].score = c.fifthPlaceScore;
    // The dialog records are reset for each case, so the earlier cases' calls do not count.
    dialogs = RecordingDialogs();
    dialogs.answer = c.answer;
    int phaseInDialog = 0;
    // The phase is captured inside the points dialog, where it must already be game over.
    dialogs.onPoints = [&] { phaseInDialog = game.Phase(); };
    random.Seed(42);
    Start(c.group, c.set);

    for (int pair = 0; pair < 18; ++pair) {
      // After 6 and 12 pairs a new round has been dealt, and the last event is a redraw of the
      // whole board.
      if (pair == 6 || pair == 12) {
        // A new round was dealt: fresh cards, twelve more draws, the whole board redrawn.
        EXPECT_EQ(game.Round(), pair / 6);
        EXPECT_EQ(events.back(), L"board");
      }
      ASSERT_TRUE(dialogs.points.empty()) << "pair " << pair;
      const int first = CardShowing(c.firstHalfFirst);
      ASSERT_GE(first, 0);
      Click(first);
      Click(PartnerOf(first));
      // The count is not checked after the 18th pair because the set has already started again.
      if (pair < 17) {
        EXPECT_EQ(game.Matched(), pair + 1);
      }
    }

    ASSERT_EQ(dialogs.points.size(), 1u);
    EXPECT_EQ(dialogs.points[0].score, c.score);
    EXPECT_EQ(dialogs.points[0].qualifies, c.qualifies);
    EXPECT_EQ(phaseInDialog, kPhaseGameOver);
    std::vector<std::array<int, 3>> expectedRankings;
    if (c.ranking) expectedRankings.push_back({c.group, c.set, c.score});
    EXPECT_EQ(dialogs.rankings, expectedRankings);

    // The same set runs again from its start: three deals and the restart's, 48 draws.
    EXPECT_EQ(game.Phase(), kPhasePlaying);
    // 48 draws are the three deals plus the restart's deal, each taking 12.
    EXPECT_EQ(game.Round(), 0);
    EXPECT_EQ(game.Matched(), 0);
    EXPECT_EQ(game.Score(), IsMemoryGroup(c.group) ? 20 : 10);
    EXPECT_EQ(game.CardCount(), 12);
    CrtRandom expected;
    expected.Seed(42);
    for (int i = 0; i < 48; ++i) expected.Next();
    EXPECT_EQ(random.State(), expected.State());
  }
}

TEST_F(CardGameTest, RoundChangeForgetsTheHintMode) {
  Start(1, 0);
  for (int pair = 0; pair < 6; ++pair) {
    // The hint is turned on before the round's last pair, so the round change is what must clear
    // it.
    if (pair == 5) game.SetHintMode(kHintAlways);
    const int first = CardShowing(true);
    Click(first);
    Click(PartnerOf(first));
  }
  EXPECT_EQ(game.Round(), 1);
  EXPECT_EQ(game.ActiveHintMode(), kHintNone);
  // The new round's cards all lie face down, so no hint is kept.
  for (int i = 0; i < kCardPlaces; ++i) EXPECT_EQ(State(i), kCardFaceDown);
}

TEST_F(CardGameTest, WithoutDialogsAFinishedGameStartsTheSetAgain) {
  // No dialogs are attached, so FinishGame goes straight to a new game of the chosen set.
  CardGame plain{{questions, frame, menu, sound, random, ranking}};
  plain.AttachBoard(view, timers);
  ASSERT_TRUE(frame.Choose(4, 11));
  plain.AddPoints(77);
  CardGameTestAccess::SetPhase(plain, kPhaseGameOver);
  plain.FinishGame();
  EXPECT_EQ(plain.Phase(), kPhasePlaying);
  // Group 4 starts at 10 points, so the 77 added earlier is gone.
  EXPECT_EQ(plain.Score(), 10);
  EXPECT_EQ(plain.CardCount(), 12);
}

}  // namespace
}  // namespace brelio
