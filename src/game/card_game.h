#pragma once

#include <array>

#include "apple_menu/apple_menu.h"
#include "game/card_game_view.h"
#include "game/card_layout.h"
#include "game/game_end_dialogs.h"
#include "game/hints.h"
#include "game/question_set.h"
#include "model/frame_state.h"
#include "model/ranking_table.h"
#include "platform/crt_random.h"
#include "platform/geometry.h"
#include "platform/sound.h"
#include "platform/timers.h"

namespace brelio {

// Row 0 is places 0..5, row 1 places 6..11.
constexpr int kCardsPerRow = 6;
// The state table is longer than the board; places 12 and up are never cards.
constexpr int kCardStateSlots = 20;
// Questions a set plays, named by slots 0..8.
constexpr int kSetQuestions = 9;
// A deck entry of 100 or more shows the second half of slot (entry - 100).
constexpr int kSecondHalfDeck = 100;

// Values of a card place's state.
enum CardState : int { kCardRemoved = -1, kCardFaceDown = 0, kCardFaceUp = 1, kCardRaised = 2 };
// Values of the game's phase.
enum GamePhase : int { kPhaseIdle = 20, kPhasePlaying = 21, kPhaseGameOver = 23 };
// Values of the hint mode.
enum HintMode : int { kHintNone = 0, kHintOneByOne = 1, kHintAll = 2, kHintAlways = 3 };

// The board's timer shared by the hint sequences and the tile game.
constexpr int kBoardTimer = 1;

// Effect sounds, found beside the program.
constexpr const wchar_t* kMatchSound = L"media/chimes.wav";
constexpr const wchar_t* kMissSound = L"media/chord.wav";

// What the card games work with of the running game.
struct CardGameContext {
  QuestionSet& questions;
  const FrameState& frame;
  AppleMenu& menu;  // closed by every start of a game
  Sound& sound;
  CrtRandom& random;
  const RankingTable& ranking;
};

// The six-choice quiz and the memory game on the board's twelve card places: the deal,
// the press feedback, the click rules with matching and scoring, the card voices and
// the end of a game. The board that shows the game attaches itself (its drawing and
// its timers) and the end-of-game dialogs; until it does, the game draws and asks
// nothing.
class CardGame : public HintCards {
 public:
  explicit CardGame(const CardGameContext& context);
  CardGame(const CardGame&) = delete;
  CardGame& operator=(const CardGame&) = delete;

  void AttachBoard(CardGameView& view, Timers& timers);
  void AttachDialogs(GameEndDialogs& dialogs);
  // Forgets the board and the dialogs (they are going away).
  void Detach();

  // Starts the current set afresh: a memory game in the memory groups, the
  // six-choice quiz in the others.
  void StartSelectedGame();
  // Starts the current set afresh (score 10 or 20), dealing round 0.
  void StartSixChoiceGame();
  void StartMemoryGame();
  // Stops sound and the board timer and leaves the board idle with no cards.
  void ClearBoard();
  // Deals the current round of the current set; draws exactly 12 random numbers.
  void DealCards();
  // Mouse-button press (`down` true) or pointer move (`down` false) at client point x, y.
  void PressCard(int x, int y, bool down);
  // Release of the left button at x, y: a click when it ends a press on the same card.
  void OnCardClick(int x, int y);
  // Index of the first card rectangle holding the point, edges included, or -1.
  int CardFromPoint(int x, int y) const;
  // Plays the recorded voice of a picked card's half, when the rules want it heard.
  void PlayCardVoice(int card);
  // Shows the points (and for a qualifying score the ranking), then restarts the set.
  void FinishGame();
  // Whether face-up card `card` carries the red half mark: a raised card always, and in
  // the six-choice quiz the cards of the row the deal left face down, where the player's
  // picks come from.
  bool ShowsHalfMark(int card) const;

  // Where the card places lie: laid out anew whenever the board's size changes, and
  // read both by the clicks here and by the board's drawing.
  void SetLayout(const CardLayout& layout) { m_layout = layout; }
  const CardLayout& Layout() const { return m_layout; }
  const std::array<Rect, kCardPlaces>& CardRects() const { return m_layout.m_rcCards; }
  // The apples of the progress strip: one for each idiom of the game's rounds.
  int ProgressTotal() const { return (m_nCards * m_nRounds) / 2; }

  // --- what the board and the hints read -----------------------------------------------
  int CardStateOf(int place) const override { return m_nCardState[static_cast<std::size_t>(place)]; }
  const std::array<int, kCardStateSlots>& CardStates() const { return m_nCardState; }
  int Deck(int place) const { return m_deck[static_cast<std::size_t>(place)]; }
  const std::array<int, kCardPlaces>& Decks() const { return m_deck; }
  const QuestionRecord& Card(int place) const { return m_cards[static_cast<std::size_t>(place)]; }
  int FirstPick() const { return m_nFirstPick; }
  int PressedCard() const { return m_nPressedCard; }
  int Round() const { return m_nRound; }
  int Rounds() const { return m_nRounds; }
  int CardCount() const override { return m_nCards; }
  int Matched() const { return m_nMatched; }
  int Score() const { return m_nScore; }
  int Phase() const { return m_nPhase; }
  int ActiveHintMode() const override { return m_nHintMode; }
  bool InputLocked() const { return m_bInputLocked != 0; }

  // --- what the hints change ----------------------------------------------------------
  void SetCardState(int place, int state) override { m_nCardState[static_cast<std::size_t>(place)] = state; }
  // Hints cost points and may take the score below 0.
  void AddPoints(int points) override { m_nScore += points; }
  void SetHintMode(int mode) override { m_nHintMode = mode; }
  void SetInputLocked(bool locked) override { m_bInputLocked = locked ? 1 : 0; }

 private:
  friend struct CardGameTestAccess;

  void StartGame(int startScore);
  bool IsUsable(int card) const;
  // The state a six-choice card had when dealt: its row is either turned up or hidden.
  int DealtSixChoiceState(int card) const;
  bool PlayMatch(int card);
  void PlayMiss(int card);
  void PlayEffect(const wchar_t* file);

  // Draws nothing, runs no timer and shows no dialog while no board is attached.
  class Unattached : public CardGameView, public Timers, public GameEndDialogs {
   public:
    void DrawCard(int) override {}
    void RedrawCard(int) override {}
    void EraseCard(int) override {}
    void DrawCardBack(int, bool) override {}
    void DrawProgress() override {}
    void RedrawBoard() override {}
    void UpdateCaption() override {}
    void Start(int, int) override {}
    void Stop(int) override {}
    bool IsRunning(int) const override { return false; }
    int ShowPointsDialog(int, bool) override;
    void ShowRankingDialog(int, int, int) override {}
  };

  CardGameContext ctx_;
  Unattached unattached_;
  CardGameView* view_ = &unattached_;
  Timers* timers_ = &unattached_;
  GameEndDialogs* dialogs_ = &unattached_;

  std::array<int, kCardPlaces> m_deck{};
  std::array<int, kCardStateSlots> m_nCardState{};
  int m_nFirstPick = -1;
  int m_nPressedCard = -1;
  std::array<int, kSetQuestions> m_nSetQuestion{};
  int m_nRound = 0;
  int m_nRounds = 3;
  int m_nCards = 0;
  int m_nMatched = 0;  // pairs matched this game, the progress strip; held at 99
  int m_nScore = 0;    // may fall below 0 through hints
  int m_nPhase = kPhaseIdle;
  // Six-choice sets below this number deal the second halves face up.
  int m_nSixChoiceSplit = 6;
  int m_bInputLocked = 0;  // set while a hint sequence runs
  int m_nHintMode = kHintNone;
  std::array<QuestionRecord, kCardPlaces> m_cards{};
  CardLayout m_layout;
};

}  // namespace brelio
